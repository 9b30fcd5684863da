/*
 * Ties an engine to its content, its sound system and an optional reloader, and keeps the order
 * between them. The engine is handed plain pointers to the store and to both systems, so ownership
 * stays outside it. Load can run without sound, but has to succeed before content() is used.
 */
#include "app/game_session.h"

#include <filesystem>

#include "app/content_audit.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/content/content_reloader.h"
#include "platform/scene/game_object.h"
#include "ui/settings_widget.h"
#include "ui/ui_types.h"

GameSession::GameSession(uint32_t seed, KeyValueStore& store) : engine_(seed), audio_(engine_) {
    RegisterGameTypes();
    engine_.SetStore(&store);
}

// engine_ is declared first and so destroyed last: its systems are taken out here, before the
// members behind those pointers are gone.
GameSession::~GameSession() {
    if (reloader_) engine_.RemoveSystem(reloader_.get());
    engine_.RemoveSystem(&audio_);
    AudioToolkit::Shutdown();
}

void GameSession::StartSound(std::unique_ptr<AudioBackend> backend, const std::string& contentDir) {
    if (!backend) backend = std::make_unique<SilentBackend>();
    AudioToolkit::Init(std::move(backend), (std::filesystem::path(contentDir) / "audio" / "sounds.json").string());
    // Taken out first, so a second call does not add the same system twice.
    engine_.RemoveSystem(&audio_);
    engine_.AddSystem(&audio_);
}

void GameSession::EnterBackground() {
    AudioToolkit::SetSuspended(true);
    // Outside any frame, so outside the engine's guards: a broken scene is logged, not thrown.
    try {
        if (SettingsWidget* panel = GameObject::FindFirst<SettingsWidget>()) panel->PauseForBackground();
    } catch (const std::exception& e) {
        Log::Error(std::string("pause in the background: ") + e.what());
    }
}

void GameSession::LeaveBackground() { AudioToolkit::SetSuspended(false); }

void GameSession::Load(const std::string& contentDir) {
    // Held locally until the check passes: a ContentError leaves content_ as it was and builds no
    // scene.
    auto content = std::make_unique<ContentDb>(contentDir, engine_);
    ContentAudit::Check(*content);
    content_ = std::move(content);
    engine_.LoadSceneNow(0);
}

void GameSession::WatchContent(std::function<void(const std::string& message)> onError) {
    // A second call is ignored, its onError included.
    if (reloader_) return;
    reloader_ = std::make_unique<ContentReloader>(engine_, content_, &ContentAudit::Check);
    reloader_->onError = std::move(onError);
    engine_.AddSystem(reloader_.get());
}

size_t GameSession::RetiredContentCount() const { return reloader_ ? reloader_->RetiredCount() : 0; }
