#pragma once
// The backend of headless runs and tests: no sound, but the same voice bookkeeping as
// a device, on a clock the caller advances, so runs stay repeatable.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/voice_pool.h"

class SilentBackend : public AudioBackend {
public:
    SilentBackend();

    void LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) override;
    int Play(const std::string& name, bool positional, glm::vec3 position, float pitch, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void Stop(int voice) override;
    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) override;
    bool IsPlaying(int voice) override;
    void Update() override;
    void SetSuspended(bool suspended) override { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    // Plays every voice on by this much time; a voice ends after its sound's length at its pitch.
    void Advance(float seconds);
    // The pitch of a voice still playing.
    std::optional<float> PitchOf(int voice) const;
    glm::vec3 listener() const { return listener_; }

private:
    struct Voice {
        std::string sound;
        double left;  // seconds of the sound at pitch 1
        float pitch;
    };

    std::unordered_map<std::string, double> soundSeconds_;
    std::vector<Voice> voices_;
    VoicePool pool_;
    bool suspended_ = false;  // as last set; a silent backend has nothing to stop
    glm::vec3 listener_{0.0f};  // where the listener was last put, world units
};
