#pragma once
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels, where the finger is now
    glm::vec2 pressPosition{0.0f};  // pixels, where it came down
    glm::vec2 deltaPosition{0.0f};  // pixels moved this frame; in its first frame, since it came down
    TouchPhase phase = TouchPhase::Ended;
};

// Input as the game sees it during one frame. Backends (window, browser, automation
// scripts) queue raw events; BeginFrame applies them and computes this frame's edges once.
// No movement is lost between frames: the first frame of a press carries what the pointer or
// finger moved since it came down, and a touch that begins and ends within one frame reports
// Began in that frame and Ended in the next. Each frame's drag is also kept in parts, each with
// how long before the frame it happened, so what follows it can place it in time.
class InputState {
public:
    enum class EventKind { PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        glm::vec2 position{0.0f};
        std::string key;
        int finger = 0;      // touch events: which finger; only the one followed counts
        double time = -1.0;  // when it happened, in seconds of the clock given to SetClock; negative: not known
    };
    // A piece of this frame's drag: pixels moved, and seconds before the frame's start that it
    // happened (negative: during the time the frame stands for; 0 when not known).
    struct DragPart {
        glm::vec2 delta{0.0f};
        float early = 0.0f;
    };
    static constexpr size_t kMaxDragParts = 8;  // parts kept a frame; later ones join the last

    void Queue(Event event) { queued_.push_back(std::move(event)); }
    // The reading of the clock the events' times are on at the moment the coming frame starts
    // from (the end of the time the last frame stood for); negative: events' times are not used.
    void SetClock(double now) { clock_ = now; }
    void BeginFrame();

    glm::vec2 mousePosition() const { return mousePosition_; }
    // Where the mouse button went down, this frame or earlier.
    glm::vec2 mouseDownPosition() const { return mouseDownPosition_; }
    // What the pointer moved this frame with the button held, from its press up to its release.
    std::span<const DragPart> mouseDragParts() const { return {mouseParts_.data(), mouseParts_.size()}; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    bool anyKey() const { return mouseHeld_ || !keysHeld_.empty() || TouchHeld(); }
    bool anyKeyDown() const { return mouseDown_ || !keysDown_.empty() || touchBeganThisFrame_; }
    bool GetKey(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return keysUp_.count(key) > 0; }

    int touchCount() const { return touchVisible_ ? 1 : 0; }
    Touch GetTouch(int index) const { return index == 0 ? touch_ : Touch{}; }
    // The first touch's deltaPosition, in parts.
    std::span<const DragPart> touchDragParts() const { return {touchParts_.data(), touchParts_.size()}; }
    // Whether a finger or the mouse button is held (a touch counts in the frame it began).
    bool PointerHeld() const { return mouseHeld_ || TouchHeld(); }
    // Where the interface meets the pointer this frame: the first touch, else the mouse; a
    // press is placed where it came down, not where it has moved to within the frame.
    glm::vec2 pointerPosition() const;

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    bool isMobilePlatform() const { return mobile_; }
    void SetMobilePlatform(bool mobile) { mobile_ = mobile; }

    // Raw value of a named virtual axis: "Vertical" (up/W, down/S), "Horizontal" (right/D, left/A).
    float GetAxis(const std::string& name) const;

private:
    // Up to kMaxDragParts parts without a heap allocation.
    class Parts {
    public:
        void Clear() { count_ = 0; }
        void Add(glm::vec2 delta, float early);
        const DragPart* data() const { return parts_.data(); }
        size_t size() const { return count_; }

    private:
        std::array<DragPart, kMaxDragParts> parts_{};
        size_t count_ = 0;
    };

    bool TouchHeld() const { return touchActive_ || endNext_; }
    float Early(const Event& e) const;
    void ApplyMouse(const Event& e);
    void ApplyKey(const Event& e);

    std::vector<Event> queued_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseDownPosition_{0.0f};
    Parts mouseParts_, touchParts_;
    double clock_ = -1.0;  // the events' clock at the frame's start; negative: not known
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
    Touch touch_;
    int finger_ = -1;                // the finger followed: the first down while none was; -1 when none
    bool touchActive_ = false;       // the followed finger is on the screen
    bool touchVisible_ = false;      // reported this frame (the ending frame included)
    bool touchBeganThisFrame_ = false;
    bool endNext_ = false;           // began and lifted within the last frame: its end is reported now
    glm::ivec2 screenSize_{1080, 1920};
    bool mobile_ = false;
};
