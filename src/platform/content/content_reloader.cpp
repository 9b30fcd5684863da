/*
 * Polls the folder through the watcher and, on a change, builds a second ContentDb beside the one
 * in play. Ownership moves and the scene is reloaded after validation, so a fault costs just the
 * new copy.
 */
#include "platform/content/content_reloader.h"

#include "platform/content/content_db.h"
#include "platform/content_error.h"
#include "platform/log.h"

ContentReloader::ContentReloader(Engine& engine, std::unique_ptr<ContentDb>& content, ContentChecks* checks)
    : engine_(engine), content_(content), checks_(checks), watcher_(content->root()), lastPoll_(engine.time().realtime) {}

ContentReloader::~ContentReloader() = default;

void ContentReloader::Advance() {
    double now = engine_.time().realtime;
    if (now - lastPoll_ < kPollSeconds) return;
    lastPoll_ = now;
    // Changed() has already taken the new look as its baseline, so a faulty folder is tried once
    // per edit, not at every poll.
    if (watcher_.Changed()) Reload();
}

void ContentReloader::Reload() {
    std::unique_ptr<ContentDb> fresh;
    try {
        fresh = std::make_unique<ContentDb>(content_->root(), engine_);
        fresh->ValidateAll(checks_);
    } catch (const ContentError& e) {
        // The failed folder claimed the scene source when it was made; the good one keeps it.
        fresh.reset();
        engine_.SetSceneSource(content_.get());
        std::string message = std::string("content reload failed, the last good content stays: ") + e.what();
        Log::Error(message);
        if (onError) onError(e.what());
        return;
    }
    Log::Info("content reloaded from " + content_->root());
    // content_ is null from here until the next line refills it, so nothing that uses it may go
    // between them.
    retired_.push_back(std::move(content_));
    content_ = std::move(fresh);
    engine_.LoadScene(engine_.activeSceneIndex());
    if (onReload) onReload();
}
