#pragma once
#include "app/command_line.h"
#include "app/window/glfw_window.h"
#include "platform/render/renderer.h"

class GameSession;
class ScriptRunner;

// The desktop window and its renderer. Open needs no game, so the window can open while the
// game loads elsewhere; Run then shows the game's frames.
class WindowRunner {
public:
    // Opens the window and sets its renderer up; false (with a line on stderr) when it cannot.
    bool Open(const Options& options);
    // Runs the frames until the window closes (or --frames runs out). Returns the process exit code.
    int Run(GameSession& session, ScriptRunner& script, const Options& options);

private:
    GlfwWindow window_;
    Renderer renderer_;  // after the window: destroyed first, while its context is still there
};
