#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/content/content_watcher.h"
#include "platform/scene/engine.h"

class ContentDb;
struct RoutineState;

// Authoring mode: picks up edits to the content folder while the game runs. Twice a second of
// real time (headless: of frames x dt, so a run is repeatable) it looks at the folder; after a
// change it loads and validates the whole folder afresh and, when that succeeds, rebuilds the
// current scene from it at the end of the frame. The store is not touched, so saved progress
// stays. A faulty folder leaves the last good content in play and reports the fault.
class ContentReloader : public FrameSystem {
public:
    // Loads and checks a whole folder, throwing its first ContentError.
    using Check = std::function<void(ContentDb&)>;

    // `content` is the game's current content; a reload replaces what it holds. `check` must
    // pass before new content is taken (the game gives the same check it starts with).
    ContentReloader(Engine& engine, std::unique_ptr<ContentDb>& content, Check check);
    ~ContentReloader() override;

    void Advance() override;

    // Called after a scene rebuild has been requested from new content.
    std::function<void()> onReload;
    // Called with the fault of a folder that could not be loaded (also written to the log).
    std::function<void(const std::string&)> onError;

    static constexpr double kPollSeconds = 0.5;

    // Replaced content sets not yet freed.
    size_t RetiredCount() const { return retired_.size(); }

private:
    void Reload();
    void FreeRetired();

    // Replaced content stays until the scene built from it is gone (the rebuild at the end of
    // the frame) and every routine that was waiting then has ended: a staged sequence of the
    // old scene may still read its records.
    struct Retired {
        std::unique_ptr<ContentDb> content;
        bool rebuilt = false;  // the old scene has been replaced; `holders` are known
        std::vector<std::weak_ptr<RoutineState>> holders;
    };

    Engine& engine_;
    std::unique_ptr<ContentDb>& content_;
    Check check_;
    ContentWatcher watcher_;
    double lastPoll_ = 0.0;
    std::vector<Retired> retired_;
};
