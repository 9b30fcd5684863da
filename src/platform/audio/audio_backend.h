#pragma once
// Where sounds are played: OpenAL on a device, or silence for headless runs. Buffers are
// loaded once by name; each Play takes one voice from a fixed pool.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class AudioBackend {
public:
    // Voices in the pool; when all are busy the oldest one is taken over.
    static constexpr int kVoiceCount = 24;
    // Pitches are raised to at least this; zero or less would stall a voice.
    static constexpr float kMinPitch = 0.01f;

    virtual ~AudioBackend() = default;

    // Mono 16-bit PCM. Loading a name again replaces its sound and stops voices playing it.
    // An empty sound or a sample rate of zero is logged as an error and not loaded.
    virtual void LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) = 0;
    // Returns a voice id, or -1 if the sound is not loaded. A non-positional sound plays
    // at the listener. The id of an ended or taken-over voice reads as not playing and
    // steers nothing, even once its voice plays another sound.
    virtual int Play(const std::string& name, bool positional, glm::vec3 position, float pitch, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    // Silences the voice at once and frees it; an ended or taken-over id is ignored.
    virtual void Stop(int voice) = 0;
    virtual void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) = 0;
    virtual bool IsPlaying(int voice) = 0;
    // Once a frame: frees the voices whose sound has ended.
    virtual void Update() = 0;
    // Suspended, the device plays nothing (the game is in the background); voices keep their place.
    virtual void SetSuspended(bool suspended) = 0;
};
