/*
 * Forwards each query to the input state of whichever engine is current at the time of the call,
 * so it holds nothing of its own and needs a current engine.
 */
#pragma once
#include "platform/scene/input_state.h"

// Static view of the running engine's input for this frame.
class Input {
public:
    static const InputState& State();
    static glm::vec2 mousePosition() { return State().mousePosition(); }
    // Only button 0 is tracked; other numbers answer false.
    static bool GetMouseButton(int b) { return State().GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return State().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return State().GetMouseButtonUp(b); }
    static bool anyKey() { return State().anyKey(); }
    static bool anyKeyDown() { return State().anyKeyDown(); }
    static bool GetKey(const std::string& k) { return State().GetKey(k); }
    static bool GetKeyDown(const std::string& k) { return State().GetKeyDown(k); }
    static int touchCount() { return State().touchCount(); }
    // Returns a copy; an index other than 0 gives a default Touch.
    static Touch GetTouch(int i) { return State().GetTouch(i); }
    static glm::ivec2 screenSize() { return State().screenSize(); }
    static bool isMobilePlatform() { return State().isMobilePlatform(); }
    static float GetAxis(const std::string& name) { return State().GetAxis(name); }
};
