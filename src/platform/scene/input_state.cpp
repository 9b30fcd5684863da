/*
 * Turns queued raw events into one frame's input. BeginFrame clears the last frame's edges and
 * drag parts, applies the events in order, and then works out the touch phase, while held keys,
 * button and finger carry over. The clock must be set before BeginFrame for event times to count
 * in that frame.
 */
#include "platform/scene/input_state.h"

#include <algorithm>
#include <cstddef>

namespace {
// Beyond this an event's time is not trusted: a stale or odd stamp must not throw a drag far.
constexpr double kMaxEarly = 0.25;
}  // namespace

void InputState::Parts::Add(glm::vec2 delta, float early) {
    if (delta == glm::vec2(0.0f)) return;
    // When full, the ninth piece is added to the eighth, which keeps its own time, so the parts
    // still sum to the whole drag.
    if (count_ == parts_.size()) {
        parts_[count_ - 1].delta += delta;
        return;
    }
    parts_[count_++] = {delta, early};
}

float InputState::Early(const Event& e) const {
    // With either time unknown, the part counts as happening at the frame's start. Otherwise clock
    // 10.0 and event 9.98 give 0.02, while an event at 9.0 is held to 0.25.
    if (e.time < 0.0 || clock_ < 0.0) return 0.0f;
    return static_cast<float>(std::clamp(clock_ - e.time, -kMaxEarly, kMaxEarly));
}

void InputState::ApplyMouse(const Event& e) {
    const bool wasHeld = mouseHeld_;
    if (e.kind == EventKind::PointerDown && !mouseHeld_) {
        mouseDown_ = true;
        mouseDownPosition_ = e.position;
    }
    if (e.kind == EventKind::PointerUp && mouseHeld_) mouseUp_ = true;
    // Uses the state from before this event, and must run before the position is overwritten: the
    // jump to a press is not drag, but the last move up to a release is.
    if (wasHeld) mouseParts_.Add(e.position - mousePosition_, Early(e));
    if (e.kind != EventKind::PointerMove) mouseHeld_ = e.kind == EventKind::PointerDown;
    mousePosition_ = e.position;
}

void InputState::ApplyKey(const Event& e) {
    if (e.kind == EventKind::KeyDown) {
        // A repeated KeyDown for a key already held makes no new edge.
        if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
        keysHeld_.insert(e.key);
    } else if (keysHeld_.erase(e.key)) {
        keysUp_.insert(e.key);
    }
}

void InputState::BeginFrame() {
    mouseDown_ = mouseUp_ = false;
    mouseParts_.Clear();
    touchParts_.Clear();
    keysDown_.clear();
    keysUp_.clear();
    touchBeganThisFrame_ = false;
    // A touch that came and went within the last frame has its end reported now.
    bool touchEnded = endNext_, touchMoved = false;
    endNext_ = false;
    touchVisible_ = touchActive_ || touchEnded;
    glm::vec2 touchStart = touch_.position;

    size_t used = 0;
    for (; used < queued_.size(); ++used) {
        const Event& e = queued_[used];
        // A touch after one that ended in this frame waits for the next frame, so that end is
        // reported first; so does everything queued after it.
        if (e.kind == EventKind::TouchBegin && !touchActive_ && (touchEnded || touchBeganThisFrame_)) break;
        // Taken before the event changes anything; moves and lifts of other fingers are ignored.
        const bool followed = touchActive_ && e.finger == finger_;
        switch (e.kind) {
            case EventKind::PointerDown:
            case EventKind::PointerMove:
            case EventKind::PointerUp: ApplyMouse(e); break;
            case EventKind::KeyDown:
            case EventKind::KeyUp: ApplyKey(e); break;
            case EventKind::TouchBegin:
                // Another finger is followed; the followed one coming down again lost its end: it starts anew.
                if (touchActive_ && e.finger != finger_) break;
                finger_ = e.finger;
                touch_.fingerId = e.finger;
                // Resetting the start makes the first frame's delta count from the press: down at
                // x 100, then moved to 110, gives 10.
                touch_.position = touch_.pressPosition = touchStart = e.position;
                touchActive_ = touchVisible_ = touchBeganThisFrame_ = true;
                break;
            case EventKind::TouchMove:
                if (!followed) break;
                touchParts_.Add(e.position - touch_.position, Early(e));
                touch_.position = e.position;
                touchMoved = true;
                break;
            case EventKind::TouchEnd:
                if (!followed) break;
                touchParts_.Add(e.position - touch_.position, Early(e));
                touch_.position = e.position;
                touchActive_ = false;
                finger_ = -1;
                // Lifted in the frame it came down: this frame shows it began, the next that it ended.
                if (touchBeganThisFrame_) endNext_ = true;
                else touchEnded = true;
                break;
        }
    }
    // Only applied events are dropped; those after an early break stay in order for the next
    // frame.
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(used));

    if (touchVisible_) {
        touch_.deltaPosition = touch_.position - touchStart;
        // Began outranks Ended, and Ended outranks Moved. A finger that moved and came back within
        // the frame is Stationary.
        if (touchBeganThisFrame_) touch_.phase = TouchPhase::Began;
        else if (touchEnded) touch_.phase = TouchPhase::Ended;
        else if (touchMoved && touch_.deltaPosition != glm::vec2(0.0f)) touch_.phase = TouchPhase::Moved;
        else touch_.phase = TouchPhase::Stationary;
    }
}

glm::vec2 InputState::pointerPosition() const {
    if (touchVisible_) return touch_.phase == TouchPhase::Began ? touch_.pressPosition : touch_.position;
    return mouseDown_ ? mouseDownPosition_ : mousePosition_;
}

float InputState::GetAxis(const std::string& name) const {
    auto held = [this](const char* a, const char* b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel out, so the result is -1, 0 or 1.
    if (name == "Vertical") return (held("up", "w") ? 1.0f : 0.0f) - (held("down", "s") ? 1.0f : 0.0f);
    if (name == "Horizontal") return (held("right", "d") ? 1.0f : 0.0f) - (held("left", "a") ? 1.0f : 0.0f);
    return 0.0f;
}
