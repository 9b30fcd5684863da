#include "feedback/sound_manager.h"

#include "feedback/sound_pitch_updator.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"

void SoundManager::PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                      float maxPitch, float timeToReset) {
    _playingAudio = AudioToolkit::Play(audioId);
    SoundPitchUpdator& tracker = TrackerFor(audioId, defaultPitch, pitchIncrease, maxPitch, timeToReset);
    _playingAudio.SetPitch(tracker.currentPitch);
    tracker.IncreasePitch();
}

void SoundManager::PlayAudio(const std::string& audioId, Transform& transform) {
    AudioToolkit::Play(audioId, transform);
}

SoundPitchUpdator& SoundManager::TrackerFor(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                            float maxPitch, float timeToReset) {
    for (const Ref<SoundPitchUpdator>& ref : soundPitchUpdators)
        if (SoundPitchUpdator* tracker = ref.TryGet(); tracker && tracker->audioId == audioId) return *tracker;
    auto* tracker = GameObject::Create(audioId + "UPDATOR")->AddComponent<SoundPitchUpdator>();
    tracker->Init(audioId, defaultPitch, pitchIncrease, maxPitch, timeToReset);
    soundPitchUpdators.emplace_back(tracker);
    return *tracker;
}

void SoundManager::Describe(Fields& f) {
    f.Show("soundPitchUpdators", &SoundManager::soundPitchUpdators)
        .ShowValue<SoundManager>("lastPlayed", [](const SoundManager& m) { return m._playingAudio.id(); });
}

void SoundManager::Methods(MethodTable& m) { m.Add("PlayAudioWithPitch", &SoundManager::PlayAudioWithPitch); }
