/*
 * Plays loaded samples on a fixed set of OpenAL sources made up front. Source i and slot i of the
 * pool are the same voice: the pool knows which play owns the slot, the source knows whether it
 * still sounds. Play claims a slot and returns a voice id, which the later calls resolve through
 * SlotOf, so an outdated id does nothing. Update hands back the slots of sounds that ended by
 * themselves. The AL calls need the context that TryCreate makes current.
 */
#include "platform/audio/openal_backend.h"

#include <algorithm>

#include "platform/core/log.h"

namespace {

// Positional sounds happen around the runner, about 15 units from the camera; up to this
// distance they play at full gain and fade beyond it.
constexpr float kReferenceDistance = 16.0f;

bool SourcePlaying(ALuint source) {
    // Preset because a failed query leaves the variable untouched; the source then counts as not
    // playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void CloseDevice(ALCdevice* device, ALCcontext* context) {
    // A context must not be current when it is destroyed, and the device can close only after its
    // contexts are gone. The context is null when its creation failed.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::TryCreate() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("audio: no audio device, sound is off");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // The error is read before CloseDevice, while the device handle still exists.
        Log::Info("audio: no audio context (ALC error " + std::to_string(alcGetError(device)) + "), sound is off");
        CloseDevice(device, context);
        return nullptr;
    }
    std::vector<ALuint> sources;
    // Drops any older error, so the check in the loop speaks only of alGenSources.
    alGetError();
    for (int i = 0; i < kVoiceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out early is no failure: the sources made so far become the voices. Only an
        // empty list turns sound off.
        if (alGetError() != AL_NO_ERROR) break;
        sources.push_back(source);
    }
    if (sources.empty()) {
        Log::Info("audio: no audio sources, sound is off");
        CloseDevice(device, context);
        return nullptr;
    }
    const ALCchar* deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info("audio: sound on '" + std::string(deviceName ? deviceName : "?") + "' with " +
              std::to_string(sources.size()) + " voices");
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, std::move(sources)));
}

// The pool takes its size from sources_, not from the moved-from parameter, so sources_ must stay
// declared before pool_.
OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources)
    : device_(device), context_(context), sources_(std::move(sources)), pool_(static_cast<int>(sources_.size())) {
    for (ALuint source : sources_) alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
}

OpenAlBackend::~OpenAlBackend() {
    alcMakeContextCurrent(context_);
    // Sources go first, since a buffer attached to one cannot be deleted; the context goes last
    // because both deletions need it.
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    CloseDevice(device_, context_);
}

void OpenAlBackend::LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) {
    if (pcm.empty() || sampleRate <= 0) {
        Log::Error("audio: sound '" + name + "' has no samples or no sample rate");
        return;
    }
    alGetError();
    // A name loaded before keeps its buffer object and is refilled in place, once no source holds
    // it.
    auto [entry, added] = buffers_.try_emplace(name, 0);
    if (added)
        alGenBuffers(1, &entry->second);
    else
        StopSourcesUsing(entry->second);
    // The size is in bytes: 44100 samples are 88200.
    alBufferData(entry->second, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 sampleRate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("audio: sound '" + name + "' could not be loaded (AL error " + std::to_string(error) + ")");
        // The name is forgotten with the buffer, so a later Play reports it as not loaded instead
        // of playing an empty one.
        alDeleteBuffers(1, &entry->second);
        buffers_.erase(entry);
    }
}

// A buffer still attached to a source cannot be refilled or deleted.
void OpenAlBackend::StopSourcesUsing(ALuint buffer) {
    // Free slots are visited too: a source that ended by itself keeps its buffer attached after
    // Update releases the slot.
    for (int slot = 0; slot < pool_.SlotCount(); ++slot) {
        ALint attached = 0;
        alGetSourcei(sources_[slot], AL_BUFFER, &attached);
        if (static_cast<ALuint>(attached) != buffer) continue;
        alSourceStop(sources_[slot]);
        alSourcei(sources_[slot], AL_BUFFER, 0);
        pool_.Release(slot);
    }
}

int OpenAlBackend::Play(const std::string& name, bool positional, glm::vec3 position, float pitch, float volume) {
    const auto buffer = buffers_.find(name);
    if (buffer == buffers_.end()) {
        Log::Error("audio: sound '" + name + "' is not loaded");
        return -1;
    }
    // Ended sounds hold their slots until an Update. Freeing them first means a sounding voice is
    // taken over only when every slot is really in use.
    if (pool_.Full()) Update();
    const VoicePool::Claim claim = pool_.Acquire();
    const ALuint source = sources_[claim.slot];
    // The buffer of a playing source cannot be changed, so the old sound stops before the next
    // line.
    if (claim.tookOver) alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
    // A non-positional sound sits on the listener, so it is neither panned nor faded.
    const glm::vec3 at = positional ? position : glm::vec3(0.0f);
    alSourcei(source, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
    alSourcef(source, AL_PITCH, std::max(pitch, kMinPitch));
    alSourcef(source, AL_GAIN, std::max(volume, 0.0f));
    alSourcePlay(source);
    return claim.voice;
}

void OpenAlBackend::SetPitch(int voice, float pitch) {
    if (const int slot = pool_.SlotOf(voice); slot >= 0)
        alSourcef(sources_[slot], AL_PITCH, std::max(pitch, kMinPitch));
}

void OpenAlBackend::Stop(int voice) {
    if (const int slot = pool_.SlotOf(voice); slot >= 0) {
        alSourceStop(sources_[slot]);
        pool_.Release(slot);
    }
}

void OpenAlBackend::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

bool OpenAlBackend::IsPlaying(int voice) {
    const int slot = pool_.SlotOf(voice);
    // Asks the source itself, so an ended voice reads false even before Update has freed its slot.
    return slot >= 0 && SourcePlaying(sources_[slot]);
}

void OpenAlBackend::Update() {
    for (int slot = 0; slot < pool_.SlotCount(); ++slot)
        if (pool_.Busy(slot) && !SourcePlaying(sources_[slot])) pool_.Release(slot);
}

void OpenAlBackend::SetSuspended(bool suspended) {
    if (!alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
    using DeviceCall = void (*)(ALCdevice*);
    const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    // Extension functions are looked up by name at run time, and the result may be null.
    if (auto call = reinterpret_cast<DeviceCall>(alcGetProcAddress(device_, name))) call(device_);
}
