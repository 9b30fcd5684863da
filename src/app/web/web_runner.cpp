#include "app/web/web_runner.h"

#include <emscripten/emscripten.h>

#include "app/game_types.h"
#include "app/web/local_storage_store.h"
#include "app/web/web_haptic_device.h"
#include "app/web/web_page.h"
#include "app/web/web_report_log.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/audio/openal_backend.h"
#include "platform/content/content_db.h"
#include "platform/graphics/render_system.h"
#include "platform/haptics/haptic_kit.h"
#include "platform/log.h"
#include "platform/services/report_file.h"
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
    engine_.SetRenderer(nullptr);
    AudioToolkit::Shutdown();
}

bool WebRunner::Start() {
    RegisterAllTypes();
    if (LocalStorageStore::Available()) {
        store_ = std::make_unique<LocalStorageStore>();
    } else {
        Log::Error("saved progress: this browser keeps no storage for the page; progress lasts until it closes");
        store_ = std::make_unique<MemoryStore>();
    }
    engine_.SetStore(store_.get());
    HapticKit::SetDevice(std::make_unique<WebHapticDevice>());
    ReportFile::SetSink(&WebReportLog::Append);

    if (!canvas_.Open(engine_.input())) {
        WebPage::Fail("This browser cannot show the game: it needs WebGL 2.");
        return false;
    }
    engine_.input().SetScreenSize(canvas_.size());
    renderer_.Initialize();
    if (!renderer_.LoadFont(GR_FONT_ATLAS, GR_FONT_FILE)) Log::Error("no font: texts will not show");
    render_ = std::make_unique<RenderSystem>(engine_, renderer_);
    engine_.SetRenderer(render_.get());

    try {
        content_ = std::make_unique<ContentDb>(kContentDir, engine_);
        engine_.LoadSceneNow(0);
    } catch (const std::exception& e) {
        return FailToStart(e);
    }
    last_ = NowSeconds();
    return true;
}

// Browsers hold sound back until the first gesture, so the sounds are made after the first frame
// rather than before it.
bool WebRunner::StartSound() {
    try {
        AudioToolkit::Init(OpenAlBackend::TryCreate(), std::string(kContentDir) + "/audio/sounds.json");
    } catch (const std::exception& e) {
        return FailToStart(e);
    }
    WebPage::UnlockSoundOnFirstGesture();
    return true;
}

bool WebRunner::Frame() {
    const double now = NowSeconds();
    const double delta = now - last_;
    last_ = now;
    return held_ || Advance(delta);
}

bool WebRunner::Step(double seconds) {
    last_ = NowSeconds();
    return Advance(seconds);
}

bool WebRunner::Advance(double seconds) {
    const glm::ivec2 size = canvas_.Fit();
    engine_.input().SetScreenSize(size);
    render_->SetViewport(size);
    try {
        engine_.Frame(seconds);
    } catch (const std::exception& e) {
        Log::Error(std::string("frame: ") + e.what());
        WebPage::Fail(std::string("The game stopped: ") + e.what());
        return false;
    }
    AudioToolkit::Update(engine_.time().unscaledDeltaTime);
    if (!shown_) {
        shown_ = true;
        WebPage::FirstFrameShown();
        return StartSound();
    }
    return true;
}
