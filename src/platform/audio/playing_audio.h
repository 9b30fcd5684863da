#pragma once
#include <cstdint>
#include <string>
#include <utility>

// A sound started by AudioToolkit::Play. A handle is cheap to copy; one from an unknown
// sound (or a default one) is inert: it steers nothing and records nothing.
class PlayingAudio {
public:
    PlayingAudio() = default;

    // Changes the pitch of this play (1 = as synthesised) and records the change.
    void SetPitch(float pitch);
    bool IsPlaying() const;
    // Silences this play at once and records it.
    void Stop();
    bool Valid() const { return valid_; }
    const std::string& id() const { return id_; }

private:
    friend class AudioToolkit;
    PlayingAudio(std::string id, int voice, uint32_t session)
        : id_(std::move(id)), voice_(voice), session_(session), valid_(true) {}

    std::string id_;
    int voice_ = -1;        // -1 when nothing is audible (no backend)
    uint32_t session_ = 0;  // the toolkit set-up it was played in
    bool valid_ = false;
};
