#pragma once
#include <memory>

#include "app/game_session.h"
#include "app/web/web_canvas.h"
#include "platform/core/frame_pacer.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

class KeyValueStore;
struct EmscriptenVisibilityChangeEvent;
class RenderSystem;

// The game in a web page: wires the browser's backends into the engine (canvas and input,
// localStorage, vibration, console reports, OpenAL on Web Audio), loads the content packed into
// the bundle, then runs engine frames on the browser's animation frames, at most at the game's
// target rate.
class WebRunner {
public:
    static constexpr const char* kContentDir = "/content";

    WebRunner();
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // False when the game cannot run here (no WebGL 2, content that does not load); the page
    // has been told why.
    bool Start();
    // One animation frame (none while held; before the first picture, as many as it takes). A
    // failure no callback guard caught stops the game with a message.
    bool Frame();
    // Held, the game advances only through Step: tests choose each frame's length, so what they
    // see does not depend on how fast the machine draws.
    void Hold(bool held) { held_ = held; }
    bool Step(double seconds);
    Engine& engine() { return session_->engine(); }
    // Whether the canvas has lost its context and waits for the browser to give it back.
    bool contextLost() const { return contextLost_; }

private:
    bool StartSound();
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    bool Advance(double seconds);

    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<GameSession> session_;
    WebCanvas canvas_;
    Renderer renderer_;
    std::unique_ptr<RenderSystem> render_;
    FramePacer pacer_;
    double last_ = 0.0;  // seconds: when the last frame ran
    bool shown_ = false;
    bool held_ = false;
    // No frame runs while the context is lost: the game waits, unseen, as it stood.
    bool contextLost_ = false;
};
