#pragma once

// Runs frames at a target rate on a display that refreshes faster: asked at every refresh, it
// says whether a frame is due. Refreshes come at the display's pace, not the target's, so a frame
// runs at the first refresh within a third of a period of its due time; over a second the
// frames then average the target rate (120 Hz: every other refresh; 144 Hz: two or three
// apart). A display at or below the target runs a frame at every refresh.
class FramePacer {
public:
    // `now` in seconds; `fps` at or below 0: every refresh runs a frame.
    bool Due(double now, int fps);

private:
    double next_ = 0.0;  // seconds: when the next frame is due
    bool started_ = false;
};
