#include "platform/scene/content/content_reloader.h"

#include <algorithm>

#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/scheduler.h"

ContentReloader::ContentReloader(Engine& engine, std::unique_ptr<ContentDb>& content, Check check)
    : engine_(engine), content_(content), check_(std::move(check)), watcher_(content->root()), lastPoll_(engine.time().realtime) {}

ContentReloader::~ContentReloader() = default;

void ContentReloader::Advance() {
    FreeRetired();
    double now = engine_.time().realtime;
    if (now - lastPoll_ < kPollSeconds) return;
    lastPoll_ = now;
    if (watcher_.Changed()) Reload();
}

void ContentReloader::FreeRetired() {
    for (Retired& r : retired_) {
        if (r.rebuilt) continue;
        // Systems advance after the frame's callbacks, and the rebuild a reload asks for comes at
        // the end of its frame: by now the old scene is gone, and what still waits without a
        // live owner may hold its content.
        r.rebuilt = true;
        for (const auto& state : engine_.scheduler().Waiting())
            if (!state->owned || Scheduler::OwnerGone(*state)) r.holders.push_back(state);
    }
    std::erase_if(retired_, [](const Retired& r) {
        return r.rebuilt && std::all_of(r.holders.begin(), r.holders.end(), [](const std::weak_ptr<RoutineState>& h) {
                   const auto state = h.lock();
                   return !state || state->finished;
               });
    });
}

void ContentReloader::Reload() {
    std::unique_ptr<ContentDb> fresh;
    try {
        fresh = std::make_unique<ContentDb>(content_->root(), engine_);
        check_(*fresh);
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
    retired_.push_back({std::move(content_), false, {}});
    content_ = std::move(fresh);
    engine_.LoadScene(engine_.activeSceneIndex());
    if (onReload) onReload();
}
