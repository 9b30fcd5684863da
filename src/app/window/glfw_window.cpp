/*
 * Owns a GLFW window and turns its events into engine input. GLFW takes plain functions as
 * callbacks, so each static handler gets its object back from the window's user pointer.
 * PollEvents is what normally runs the handlers: they queue pointer and key events, store the
 * latest sizes, and merge focus and iconify changes into a single away state. Pointer positions
 * are converted with those stored sizes.
 */
#include "app/window/glfw_window.h"

#include <cstdio>

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include "platform/scene/engine.h"

namespace {
// Keys without a name here still get a distinct one from their GLFW code: F1, code 290, becomes
// "key290".
std::string KeyName(int key) {
    switch (key) {
        case GLFW_KEY_SPACE: return "space";
        case GLFW_KEY_UP: return "up";
        case GLFW_KEY_DOWN: return "down";
        case GLFW_KEY_LEFT: return "left";
        case GLFW_KEY_RIGHT: return "right";
        case GLFW_KEY_ESCAPE: return "escape";
        case GLFW_KEY_ENTER: return "enter";
        default: break;
    }
    // GLFW numbers the letters consecutively, as it does the digits, so the distance from A
    // carries over: GLFW_KEY_C is 2 past A and gives "c".
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return std::string(1, static_cast<char>('a' + (key - GLFW_KEY_A)));
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return std::string(1, static_cast<char>('0' + (key - GLFW_KEY_0)));
    return "key" + std::to_string(key);
}
}  // namespace

// window_ is null when Open failed or never ran. glfwTerminate ends GLFW for the whole process, so
// no other window may still be in use.
GlfwWindow::~GlfwWindow() {
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
}

bool GlfwWindow::Open(glm::ivec2 size, const std::string& title) {
    if (!glfwInit()) {
        std::fprintf(stderr, "gate-runner: no display for a window (try --headless)\n");
        return false;
    }
    // Hints are read by glfwCreateWindow, so they have to be set before it.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    window_ = glfwCreateWindow(size.x, size.y, title.c_str(), nullptr, nullptr);
    if (!window_) {
        std::fprintf(stderr, "gate-runner: cannot create an OpenGL ES 3 window\n");
        return false;
    }
    glfwMakeContextCurrent(window_);
    // Applies to the current context, hence after the line above; SwapBuffers then waits for one
    // display refresh.
    glfwSwapInterval(1);
    // The handlers cast this pointer back without a check, so it is set before they are
    // registered, and the object must stay at this address while the window lives.
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, &GlfwWindow::OnMouseButton);
    glfwSetCursorPosCallback(window_, &GlfwWindow::OnCursor);
    glfwSetKeyCallback(window_, &GlfwWindow::OnKey);
    glfwSetWindowFocusCallback(window_, &GlfwWindow::OnFocus);
    glfwSetWindowIconifyCallback(window_, &GlfwWindow::OnIconify);
    glfwSetFramebufferSizeCallback(window_, &GlfwWindow::OnFramebufferSize);
    glfwSetWindowSizeCallback(window_, &GlfwWindow::OnWindowSize);
    // The size callbacks report only later changes, so the starting sizes are read once here.
    // Without them the pointer would scale against the default sizes until the first resize.
    glfwGetFramebufferSize(window_, &framebufferSize_.x, &framebufferSize_.y);
    glfwGetWindowSize(window_, &windowSize_.x, &windowSize_.y);
    return true;
}

bool GlfwWindow::ShouldClose() const { return glfwWindowShouldClose(window_); }
void GlfwWindow::PollEvents() { glfwPollEvents(); }
void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window_); }
double GlfwWindow::Now() const { return glfwGetTime(); }

glm::vec2 GlfwWindow::PointerPixels(double x, double y) const {
    // Window coordinates run from the top left in screen units; the game wants framebuffer
    // pixels from the bottom left.
    const glm::ivec2 fb = framebufferSize_;
    // The two sizes differ on high-density displays. A window of zero width or height counts as 1,
    // which avoids a division by zero.
    float sx = static_cast<float>(fb.x) / static_cast<float>(windowSize_.x > 0 ? windowSize_.x : 1);
    float sy = static_cast<float>(fb.y) / static_cast<float>(windowSize_.y > 0 ? windowSize_.y : 1);
    // With a 540x960 window on a 1080x1920 framebuffer both scales are 2, so the pointer at (100,
    // 200) becomes (200, 1920 - 400) = (200, 1520).
    return {static_cast<float>(x) * sx, static_cast<float>(fb.y) - static_cast<float>(y) * sy};
}

void GlfwWindow::OnMouseButton(GLFWwindow* w, int button, int action, int) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    if (!self->engine_) return;
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    // The button event carries no position, so the cursor is asked for it.
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    using K = InputState::EventKind;
    self->engine_->input().Queue({action == GLFW_PRESS ? K::PointerDown : K::PointerUp, self->PointerPixels(x, y), {}});
}

void GlfwWindow::OnCursor(GLFWwindow* w, double x, double y) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    if (!self->engine_) return;
    self->engine_->input().Queue({InputState::EventKind::PointerMove, self->PointerPixels(x, y), {}});
}

void GlfwWindow::OnKey(GLFWwindow* w, int key, int, int action, int) {
    // A held key thus gives one KeyDown and one KeyUp, and below this line any action other than a
    // press is a release.
    if (action == GLFW_REPEAT) return;
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    if (!self->engine_) return;
    using K = InputState::EventKind;
    self->engine_->input().Queue({action == GLFW_PRESS ? K::KeyDown : K::KeyUp, {}, KeyName(key)});
}

void GlfwWindow::OnFocus(GLFWwindow* w, int focused) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    self->unfocused_ = focused != GLFW_TRUE;
    self->TellAway();
}

void GlfwWindow::OnIconify(GLFWwindow* w, int iconified) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
    self->iconified_ = iconified == GLFW_TRUE;
    self->TellAway();
}

void GlfwWindow::OnFramebufferSize(GLFWwindow* w, int width, int height) {
    static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))->framebufferSize_ = {width, height};
}

void GlfwWindow::OnWindowSize(GLFWwindow* w, int width, int height) {
    static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))->windowSize_ = {width, height};
}

// Calls onAway only when the combined state changes. If minimising raises both a focus loss and an
// iconify event, the second finds away_ already true and is dropped; coming back is told only once
// both flags are clear. away_ is updated even with no callback set, so one set later hears of the
// next change, not the present state.
void GlfwWindow::TellAway() {
    const bool away = unfocused_ || iconified_;
    if (away == away_) return;
    away_ = away;
    if (onAway) onAway(away);
}
