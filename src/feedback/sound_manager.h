#pragma once
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "platform/audio/playing_audio.h"
#include "platform/ref.h"

class SoundPitchUpdator;
class Transform;

// Plays the sounds the game starts itself, optionally with a pitch that rises while an
// item is played again in quick succession.
class SoundManager : public Manager<SoundManager> {
public:
    // One tracker per audio id played with a rising pitch, in the order they were made.
    std::vector<Ref<SoundPitchUpdator>> soundPitchUpdators;

    // The four numbers only shape a tracker when this call creates it.
    void PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease, float maxPitch,
                            float timeToReset);
    void PlayAudio(const std::string& audioId, Transform& transform);

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    SoundPitchUpdator& TrackerFor(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                  float maxPitch, float timeToReset);

    PlayingAudio _playingAudio;  // the last rising-pitch play
};
