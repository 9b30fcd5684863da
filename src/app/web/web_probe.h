#pragma once
#include <string>

class Engine;

// A few values of the running game for the page's test hook (`gateRunner.state()` in page.js),
// as one JSON object: frame, gameState (MENU, INGAME, FAILED, VICTORY), screen (the name of the
// current screen's object), runnerX (the steered runner's sideways offset), level (the stored
// level counter), notice (the alert's text while it shows), paused (the game's clock stopped by
// the settings panel), mobile, touchCount, size (drawing
// buffer [w, h]) and store (every saved entry).
// Values the scene does not have yet read as null.
class WebProbe {
public:
    static std::string State(Engine& engine);
};
