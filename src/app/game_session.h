#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/audio_system.h"
#include "platform/scene/engine.h"

class AudioBackend;
class ContentDb;
class ContentReloader;
class KeyValueStore;

// One running game, started the same way by every runner (headless, window, web, the frame
// benchmark): the game's types, an engine on the runner's store, the content folder with
// scene 0 built, and the sounds advancing as a system of the frame.
class GameSession {
public:
    // `store` is the runner's and must outlive the session.
    GameSession(uint32_t seed, KeyValueStore& store);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the content folder's sounds on `backend` (silent when null). Before Load, the
    // scene's first sounds play; the web starts them after the first frame, at the first gesture.
    void StartSound(std::unique_ptr<AudioBackend> backend, const std::string& contentDir);
    // Reads and checks the whole content folder (ContentAudit::Check, as the validator does)
    // and builds scene 0; throws ContentError naming the file, the object path and the field.
    void Load(const std::string& contentDir);
    // From now on an edit of the content folder rebuilds the scene; an edit the same check
    // refuses goes to `onError` and the last good content stays.
    void WatchContent(std::function<void(const std::string& message)> onError);
    // Replaced content sets the hot reload still keeps (0 without it).
    size_t RetiredContentCount() const;
    void Frame(double unscaledDelta) { engine_.Frame(unscaledDelta); }
    // The player left the game (the page hidden, the window unfocused or iconified): a run in
    // play pauses as the in-game gear pauses it, and sound stops. Back, the sound plays on; the
    // run stays paused until the player resumes it.
    void EnterBackground();
    void LeaveBackground();

    Engine& engine() { return engine_; }
    ContentDb& content() { return *content_; }

private:
    Engine engine_;
    AudioSystem audio_;
    std::unique_ptr<ContentDb> content_;
    std::unique_ptr<ContentReloader> reloader_;
};
