#pragma once
#include <functional>

#include <glm/glm.hpp>

class InputState;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;

// The page's `#canvas` with a WebGL 2 context. Its drawing buffer follows the element's size on
// the page times the device pixel ratio; mouse, touch and key events from the browser are queued
// into the engine's input in pixels of that buffer, origin at the bottom left. A lost context
// is kept restorable: the browser gives it back, empty, when it can.
class WebCanvas {
public:
    std::function<void()> onContextLost;  // nothing drawn reaches the screen from here on
    std::function<void()> onContextRestored;  // a fresh, empty context is current again

    // False when the browser gives no WebGL 2 context.
    bool Open(InputState& input);
    // Once a frame, before the engine's: matches the drawing buffer to the element and returns
    // its size in pixels. Also before Open, so the context's first buffer has the final size.
    glm::ivec2 Fit();
    glm::ivec2 size() const { return size_; }

private:
    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static int OnContext(int type, const void* reserved, void* self);
    // From CSS pixels inside the element (top left) to buffer pixels (bottom left).
    glm::vec2 ToPixels(long x, long y) const;

    InputState* input_ = nullptr;
    glm::ivec2 size_{1, 1};
    glm::dvec2 cssSize_{1.0, 1.0};
    bool mouseHeld_ = false;
};
