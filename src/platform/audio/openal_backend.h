#pragma once
// Sound through OpenAL on the default device. It makes its context current, so a
// process holds one at a time.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/voice_pool.h"

class OpenAlBackend : public AudioBackend {
public:
    // nullptr, with an info line saying sound is off, when no device or context can be made.
    static std::unique_ptr<OpenAlBackend> TryCreate();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    void LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) override;
    int Play(const std::string& name, bool positional, glm::vec3 position, float pitch, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void Stop(int voice) override;
    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) override;
    bool IsPlaying(int voice) override;
    void Update() override;
    // Through the device pause extension; without it sound plays on.
    void SetSuspended(bool suspended) override;

private:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources);
    void StopSourcesUsing(ALuint buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::unordered_map<std::string, ALuint> buffers_;
    VoicePool pool_;
};
