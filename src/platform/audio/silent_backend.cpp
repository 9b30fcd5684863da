/*
 * Plays sounds as countdowns: Play stores a sound's length, Advance subtracts time scaled by
 * pitch, and Update frees the slots that ran out. Slot i of the pool belongs to voices_[i]. Time
 * moves only in Advance, so results depend on the calls made and not on the machine.
 */
#include "platform/audio/silent_backend.h"

#include <algorithm>

#include "platform/core/log.h"

SilentBackend::SilentBackend() : voices_(kVoiceCount), pool_(kVoiceCount) {}

void SilentBackend::LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) {
    if (pcm.empty() || sampleRate <= 0) {
        Log::Error("audio: sound '" + name + "' has no samples or no sample rate");
        return;
    }
    // Reloading a sound ends the voices playing it, as their countdowns hold the old length.
    for (int slot = 0; slot < pool_.SlotCount(); ++slot)
        if (pool_.Busy(slot) && voices_[slot].sound == name) pool_.Release(slot);
    // 22050 samples at 44100 Hz give 0.5 seconds.
    soundSeconds_[name] = static_cast<double>(pcm.size()) / sampleRate;
}

int SilentBackend::Play(const std::string& name, bool, glm::vec3, float pitch, float) {
    const auto sound = soundSeconds_.find(name);
    if (sound == soundSeconds_.end()) {
        Log::Error("audio: sound '" + name + "' is not loaded");
        return -1;
    }
    // Frees voices that ran out but were not yet collected, before Acquire has to take over a live
    // one.
    if (pool_.Full()) Update();
    const VoicePool::Claim claim = pool_.Acquire();
    Voice& voice = voices_[claim.slot];
    voice.sound = name;
    voice.left = sound->second;
    voice.pitch = std::max(pitch, kMinPitch);
    return claim.voice;
}

void SilentBackend::SetPitch(int voice, float pitch) {
    if (const int slot = pool_.SlotOf(voice); slot >= 0) voices_[slot].pitch = std::max(pitch, kMinPitch);
}

void SilentBackend::Stop(int voice) {
    if (const int slot = pool_.SlotOf(voice); slot >= 0) pool_.Release(slot);
}

void SilentBackend::SetListener(glm::vec3 position, glm::vec3, glm::vec3) { listener_ = position; }

bool SilentBackend::IsPlaying(int voice) {
    const int slot = pool_.SlotOf(voice);
    return slot >= 0 && voices_[slot].left > 0;
}

void SilentBackend::Update() {
    for (int slot = 0; slot < pool_.SlotCount(); ++slot)
        if (pool_.Busy(slot) && voices_[slot].left <= 0) pool_.Release(slot);
}

void SilentBackend::Advance(float seconds) {
    // With 1.0 left at pitch 2, advancing 0.25 leaves 0.5. The value may fall below zero; the slot
    // stays busy until Update.
    for (int slot = 0; slot < pool_.SlotCount(); ++slot)
        if (pool_.Busy(slot)) voices_[slot].left -= seconds * voices_[slot].pitch;
}

std::optional<float> SilentBackend::PitchOf(int voice) const {
    const int slot = pool_.SlotOf(voice);
    if (slot < 0 || voices_[slot].left <= 0) return std::nullopt;
    return voices_[slot].pitch;
}
