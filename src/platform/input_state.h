#pragma once
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Ended;
};

// Input as the game sees it during one frame. Backends (window, browser, automation
// scripts) queue raw events; BeginFrame applies them and computes this frame's edges once.
class InputState {
public:
    enum class EventKind { PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        glm::vec2 position{0.0f};
        std::string key;
    };

    void Queue(Event event) { queued_.push_back(std::move(event)); }
    void BeginFrame();

    glm::vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    bool anyKey() const { return mouseHeld_ || !keysHeld_.empty() || touchActive_; }
    bool anyKeyDown() const { return mouseDown_ || !keysDown_.empty() || touchBeganThisFrame_; }
    bool GetKey(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return keysUp_.count(key) > 0; }

    int touchCount() const { return touchVisible_ ? 1 : 0; }
    Touch GetTouch(int index) const { return index == 0 ? touch_ : Touch{}; }

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    bool isMobilePlatform() const { return mobile_; }
    void SetMobilePlatform(bool mobile) { mobile_ = mobile; }

    // Raw value of a named virtual axis: "Vertical" (up/W, down/S), "Horizontal" (right/D, left/A).
    float GetAxis(const std::string& name) const;

private:
    std::vector<Event> queued_;
    glm::vec2 mousePosition_{0.0f};
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
    Touch touch_;
    bool touchActive_ = false;       // finger on the screen
    bool touchVisible_ = false;      // reported this frame (the ending frame included)
    bool touchBeganThisFrame_ = false;
    glm::ivec2 screenSize_{1080, 1920};
    bool mobile_ = false;
};
