/*
 * Turns the raw events queued since the last frame into held state and one-frame edges. BeginFrame
 * clears the old edges, replays the queue in order, empties it and then settles the touch's delta
 * and phase. Held buttons, held keys and an active touch carry over from frame to frame.
 */
#include "platform/input_state.h"

void InputState::BeginFrame() {
    mouseDown_ = mouseUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    touchBeganThisFrame_ = false;
    // A touch that ended last frame stayed visible for its Ended phase; it goes now, unless a
    // queued TouchBegin brings it back.
    if (!touchActive_) touchVisible_ = false;
    glm::vec2 touchStart = touch_.position;
    bool touchMoved = false, touchEnded = false;

    for (const Event& e : queued_) {
        switch (e.kind) {
            case EventKind::PointerDown:
                mousePosition_ = e.position;
                // A repeated down while held makes no new edge. A down and an up in one batch set
                // both edges and leave the button not held.
                if (!mouseHeld_) mouseDown_ = true;
                mouseHeld_ = true;
                break;
            case EventKind::PointerMove: mousePosition_ = e.position; break;
            case EventKind::PointerUp:
                mousePosition_ = e.position;
                if (mouseHeld_) mouseUp_ = true;
                mouseHeld_ = false;
                break;
            case EventKind::TouchBegin:
                touch_.fingerId = 0;
                touch_.position = touchStart = e.position;
                touchActive_ = touchVisible_ = touchBeganThisFrame_ = true;
                touchEnded = false;
                break;
            case EventKind::TouchMove:
                if (!touchActive_) break;
                touch_.position = e.position;
                touchMoved = true;
                break;
            case EventKind::TouchEnd:
                if (!touchActive_) break;
                touch_.position = e.position;
                touchActive_ = false;
                touchEnded = true;
                break;
            case EventKind::KeyDown:
                // Tested before the insert below, so key repeat does not count as a new press.
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                break;
            case EventKind::KeyUp:
                if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
                break;
        }
    }
    queued_.clear();

    if (touchVisible_) {
        // Measured from last frame's position: moves from x 10 to 14 and then 17 in one batch give
        // 7.
        touch_.deltaPosition = touchBeganThisFrame_ ? glm::vec2(0.0f) : touch_.position - touchStart;
        // Ended is tested first, so a tap that begins and ends within one batch reads as Ended,
        // never Began.
        if (touchEnded) touch_.phase = TouchPhase::Ended;
        else if (touchBeganThisFrame_) touch_.phase = TouchPhase::Began;
        else if (touchMoved && touch_.deltaPosition != glm::vec2(0.0f)) touch_.phase = TouchPhase::Moved;
        else touch_.phase = TouchPhase::Stationary;
    }
}

float InputState::GetAxis(const std::string& name) const {
    auto held = [this](const char* a, const char* b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel: up and s held together give 0.
    if (name == "Vertical") return (held("up", "w") ? 1.0f : 0.0f) - (held("down", "s") ? 1.0f : 0.0f);
    if (name == "Horizontal") return (held("right", "d") ? 1.0f : 0.0f) - (held("left", "a") ? 1.0f : 0.0f);
    return 0.0f;
}
