#pragma once
#include "feedback/stored_switch.h"
#include <string>
#include <vector>

#include "platform/audio/playing_audio.h"
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

class SoundPitchUpdator;
class Transform;

// Plays the sounds the game starts itself, optionally with a pitch that rises while an
// item is played again in quick succession, and keeps the music going. The player's sound
// and music switches are saved ("SOUND", "MUSIC"); the authored values hold until first flipped.
// The listener stands where the main camera is.
class SoundManager : public Manager<SoundManager> {
public:
    std::vector<Ref<SoundPitchUpdator>> soundPitchUpdators;
    bool useSound = true;
    bool useMusic = true;
    std::string musicId;
    std::string clickId = "click";
    StoredSwitch soundSetting{"SOUND"};
    StoredSwitch musicSetting{"MUSIC"};

    // The four numbers only shape a tracker when this call creates it.
    void PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease, float maxPitch,
                            float timeToReset);
    void PlayAudio(const std::string& audioId, Transform& transform);
    // The click of a pressed control, heard at the listener.
    void PlayClick();
    // Heard at the listener wherever the run has got to: the stings of a won or lost level.
    void Play(const std::string& audioId);
    // Flip a switch and save it; music off silences the loop at once.
    void ToggleSound();
    void ToggleMusic();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    SoundPitchUpdator& TrackerFor(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                  float maxPitch, float timeToReset);

    PlayingAudio _playingAudio;  // the last rising-pitch play
    PlayingAudio music_;
};
