#include "app/web/web_runner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/web/local_storage_store.h"
#include "app/web/web_haptic_device.h"
#include "app/web/web_page.h"
#include "app/web/web_report_log.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/log.h"
#include "platform/scene/graphics/render_system.h"
#include "platform/scene/haptics/haptic_kit.h"
#include "platform/scene/services/report_file.h"
#include "platform/store/memory_store.h"

namespace {
double NowSeconds() { return emscripten_get_now() / 1000.0; }

bool FailToStart(const std::exception& e) {
    Log::Error(e.what());
    WebPage::Fail(std::string("The game could not start: ") + e.what());
    return false;
}
}  // namespace

WebRunner::WebRunner() = default;

WebRunner::~WebRunner() {
    if (session_) session_->engine().SetRenderer(nullptr);
}

bool WebRunner::Start() {
    const bool storage = LocalStorageStore::Available();
    if (storage) store_ = std::make_unique<LocalStorageStore>();
    else store_ = std::make_unique<MemoryStore>();
    session_ = std::make_unique<GameSession>(1, *store_);
    session_->engine().journal().SetRecording(false);  // the page takes no dumps
    Engine& engine = session_->engine();
    // Logged, and told to the player by the game's notice once the scene is up.
    if (!storage)
        engine.storeFailures().ReportNoStorage("this browser keeps no storage for the page; progress lasts until it closes");
    HapticKit::SetDevice(std::make_unique<WebHapticDevice>());
    ReportFile::SetSink(&WebReportLog::Append);

    // The content is read before WebGL is set up, and the canvas sized before its context is
    // made: the context's buffers are then made once, at their final size (a context made first
    // and resized after showed the first frame later, most on a browser's first page).
    engine.input().SetScreenSize(canvas_.Fit());
    try {
        session_->Load(kContentDir);
    } catch (const std::exception& e) {
        return FailToStart(e);
    }
    if (!canvas_.Open(engine.input())) {
        WebPage::Fail("This browser cannot show the game: it needs WebGL 2.");
        return false;
    }
    engine.input().SetScreenSize(canvas_.size());
    renderer_.Initialize();
    if (!renderer_.LoadBakedFont(GR_FONT_ATLAS)) Log::Error("no font: texts will not show");
    render_ = std::make_unique<RenderSystem>(engine, renderer_);
    engine.SetRenderer(render_.get());
    canvas_.onContextLost = [this] {
        Log::Info("WebGL context lost: waiting for it to come back");
        contextLost_ = true;
        render_->LoseContext();
    };
    canvas_.onContextRestored = [this] {
        render_->RestoreContext();
        contextLost_ = false;
        Log::Info("WebGL context restored: everything on the GPU made again");
    };
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebRunner::OnVisibility);
    last_ = NowSeconds();
    return true;
}

// Browsers hold sound back until the first gesture, so the sounds are made after the first frame
// rather than before it.
bool WebRunner::StartSound() {
    try {
        session_->StartSound(OpenAlBackend::TryCreate(), kContentDir);
    } catch (const std::exception& e) {
        return FailToStart(e);
    }
    WebPage::UnlockSoundOnFirstGesture();
    return true;
}

bool WebRunner::Frame() {
    // Until the first picture, drawn once every renderer of the scene has started, the next
    // frame runs at once: waiting for the browser's next frame would only show it later. After
    // it, frames keep to the game's target rate on displays that refresh faster.
    for (int frame = 0; frame < RenderSystem::kMaxUnshownFrames; ++frame) {
        const double now = NowSeconds();
        if (held_ || contextLost_) {
            last_ = now;
            return true;
        }
        if (shown_ && !pacer_.Due(now, session_->engine().time().targetFrameRate)) return true;
        // The frame stands for the time since the last one: the input's events are placed in it.
        session_->engine().input().SetClock(last_);
        const double delta = now - last_;
        last_ = now;
        if (!Advance(delta)) return false;
        if (shown_) break;
    }
    return true;
}

int WebRunner::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    auto* self = static_cast<WebRunner*>(data);
    if (e->hidden) self->session_->EnterBackground();
    else self->session_->LeaveBackground();
    return EM_FALSE;
}

bool WebRunner::Step(double seconds) {
    last_ = NowSeconds();
    session_->engine().input().SetClock(-1.0);  // a held frame's time is the test's, not the clock's
    return Advance(seconds);
}

bool WebRunner::Advance(double seconds) {
    const glm::ivec2 size = canvas_.Fit();
    session_->engine().input().SetScreenSize(size);
    render_->SetViewport(size);
    try {
        session_->Frame(seconds);
    } catch (const std::exception& e) {
        Log::Error(std::string("frame: ") + e.what());
        WebPage::Fail(std::string("The game stopped: ") + e.what());
        return false;
    }
    if (!shown_ && render_->DrewLastFrame()) {
        shown_ = true;
        WebPage::FirstFrameShown();
        return StartSound();
    }
    return true;
}
