/*
 * Runs the game in a desktop window. Open makes the window and then the renderer, and has to
 * succeed before Run. Each pass of Run's loop polls events, passes the size on, lets the script
 * act, advances the session and, if something was drawn, saves screenshots and swaps buffers. The
 * engine only borrows the render system, which lives on Run's stack, so both returns detach it
 * first.
 */
#include "app/window/window_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/game_session.h"
#include "platform/audio/openal_backend.h"
#include "platform/automation/script_runner.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/render/image_file.h"
#include "platform/scene/engine.h"
#include "platform/scene/graphics/render_system.h"

bool WindowRunner::Open(const Options& options) {
    if (!window_.Open(options.size.value_or(glm::ivec2(540, 960)), "Gate Runner")) return false;
    // Needs the GL context that opening the window has just made current.
    renderer_.Initialize((std::filesystem::path(options.dataDir) / "programs").string());
    if (!renderer_.LoadFont(GR_FONT_ATLAS, GR_FONT_FILE)) Log::Error("no font: texts will not show");
    return true;
}

int WindowRunner::Run(GameSession& session, ScriptRunner& script, const Options& options) {
    Engine& engine = session.engine();
    window_.SendInputTo(engine);
    RenderSystem render(engine, renderer_);
    // GR_CULLING=0 draws what the camera cannot see too, so pictures can be compared.
    if (const char* culling = std::getenv("GR_CULLING")) render.SetCulling(std::string(culling) != "0");
    engine.SetRenderer(&render);

    // Screenshots are of pictures as shown: taken at the next frame drawn.
    std::vector<std::string> screenshots;
    script.onScreenshot = [&](const std::string& file) { screenshots.push_back(file); };
    bool shown = false;
    // A scripted run replays the same way every time: fixed frame times, and no pause when
    // the window loses the focus.
    const bool fixedStep = !options.scriptFile.empty();
    if (!fixedStep)
        window_.onAway = [&session](bool away) { away ? session.EnterBackground() : session.LeaveBackground(); };
    double last = window_.Now();
    // A negative frame count runs until the window closes. Passes that draw nothing count as well.
    for (long i = 0; options.frames < 0 || i < options.frames; ++i) {
        if (window_.ShouldClose()) break;
        // Polling comes first because it runs the resize callbacks that update the size read next.
        window_.PollEvents();
        glm::ivec2 size = window_.FramebufferSize();
        engine.input().SetScreenSize(size);
        render.SetViewport(size);
        script.BeforeFrame(engine);

        double now = window_.Now();
        // Real time is measured from one pass to the next, so it includes the sleep at the end of
        // the loop.
        double dt = fixedStep ? options.dt : now - last;
        last = now;
        session.Frame(dt);
        // Skips the pacing below too, so building runs at full speed; requested screenshots stay
        // in the list.
        if (!render.DrewLastFrame()) continue;  // the scene is still being built: nothing to show
        for (const std::string& file : screenshots) {
            // Read before the swap, since the back buffer's contents are undefined after it.
            ImageFile::SavePng(file, size.x, size.y, renderer_.ReadPixels(size.x, size.y));
            Log::Info("screenshot " + file);
        }
        screenshots.clear();
        window_.SwapBuffers();
        if (!shown) {
            // The start-up benchmark waits for this line.
            Log::Info("first frame");
            shown = true;
            try {
                session.StartSound(OpenAlBackend::TryCreate(), options.contentDir);
            } catch (const ContentError& e) {
                std::fprintf(stderr, "gate-runner: %s\n", e.what());
                window_.onAway = nullptr;
                engine.SetRenderer(nullptr);
                return 1;
            }
        }

        int fps = engine.time().targetFrameRate;
        if (fps > 0 && !fixedStep) {
            // Counted from the start of the frame, so work already done shortens the sleep: at 60
            // fps, a frame that took 10 ms waits about 6.7 ms.
            double next = now + 1.0 / fps;
            double wait = next - window_.Now();
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    // The callback refers to the caller's session and the engine points at a local, so neither may
    // outlast this call.
    window_.onAway = nullptr;
    engine.SetRenderer(nullptr);
    return 0;
}
