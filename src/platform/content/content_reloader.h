#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/content_watcher.h"
#include "platform/engine.h"

class ContentChecks;
class ContentDb;

// Authoring mode: picks up edits to the content folder while the game runs. Twice a second of
// real time (headless: of frames x dt, so a run is repeatable) it looks at the folder; after a
// change it loads and validates the whole folder afresh and, when that succeeds, rebuilds the
// current scene from it at the end of the frame. The store is not touched, so saved progress
// stays. A faulty folder leaves the last good content in play and reports the fault.
class ContentReloader : public FrameSystem {
public:
    // `content` is the game's current content; a reload replaces what it holds. `checks`, if
    // given, must pass as well before new content is taken.
    ContentReloader(Engine& engine, std::unique_ptr<ContentDb>& content, ContentChecks* checks = nullptr);
    ~ContentReloader() override;

    void Advance() override;

    // Called after a scene rebuild has been requested from new content.
    std::function<void()> onReload;
    // Called with the fault of a folder that could not be loaded (also written to the log).
    std::function<void(const std::string&)> onError;

    static constexpr double kPollSeconds = 0.5;

private:
    void Reload();

    Engine& engine_;
    std::unique_ptr<ContentDb>& content_;
    ContentChecks* checks_;
    ContentWatcher watcher_;
    double lastPoll_ = 0.0;
    // Replaced content stays alive: records and prefab assets may still be referenced by
    // objects that outlive the scene rebuild.
    std::vector<std::unique_ptr<ContentDb>> retired_;
};
