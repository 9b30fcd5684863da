#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

class Engine;
struct GLFWwindow;

// A portrait desktop window with an OpenGL ES 3 context; feeds mouse and keys into the
// engine's input and reports the framebuffer size.
class GlfwWindow {
public:
    GlfwWindow() = default;
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // False (with a line on stderr) when no window or context can be made.
    bool Open(glm::ivec2 size, const std::string& title);
    // Where mouse and keys go from the next PollEvents on; nowhere before.
    void SendInputTo(Engine& engine) { engine_ = &engine; }
    // From PollEvents: true when the window loses the focus or is iconified, false once it has
    // the focus back and is open on screen.
    std::function<void(bool away)> onAway;
    bool ShouldClose() const;
    void PollEvents();
    void SwapBuffers();
    // As the last resize told it: asking the display each frame costs a round trip.
    glm::ivec2 FramebufferSize() const { return framebufferSize_; }
    double Now() const;

private:
    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnCursor(GLFWwindow* w, double x, double y);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnFocus(GLFWwindow* w, int focused);
    static void OnIconify(GLFWwindow* w, int iconified);
    static void OnFramebufferSize(GLFWwindow* w, int width, int height);
    static void OnWindowSize(GLFWwindow* w, int width, int height);
    void TellAway();
    glm::vec2 PointerPixels(double x, double y) const;

    GLFWwindow* window_ = nullptr;
    Engine* engine_ = nullptr;
    bool unfocused_ = false;  // the window has lost the focus and not had it back
    bool iconified_ = false;
    bool away_ = false;  // as last told to onAway
    glm::ivec2 framebufferSize_{0};  // pixels
    glm::ivec2 windowSize_{1};       // screen units, for the pointer
};
