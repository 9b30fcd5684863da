#pragma once
#include <string>

// What the game tells the page around it (web/page.js): the first frame is on the canvas (the
// loading indicator goes), or the game cannot run (the message says why). Also lets the sound
// start on the first touch, since browsers keep audio suspended until a gesture.
class WebPage {
public:
    static void FirstFrameShown();
    static void Fail(const std::string& message);
    static void UnlockSoundOnFirstGesture();
};
