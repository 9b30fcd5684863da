#include "feedback/sound_pitch_updator.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/game_object.h"
#include "platform/method_table.h"
#include "platform/time.h"

void SoundPitchUpdator::Init(const std::string& audioId, float defaultPitch, float pitchIncrease, float maxPitch,
                             float timeToReset) {
    this->audioId = audioId;
    this->defaultPitch = defaultPitch;
    this->pitchIncrease = pitchIncrease;
    this->maxPitch = maxPitch;
    this->timeToReset = timeToReset;
    currentPitch = defaultPitch;
}

void SoundPitchUpdator::IncreasePitch() {
    currentPitch = std::min(currentPitch + pitchIncrease, maxPitch);
    currentTime = timeToReset;
}

void SoundPitchUpdator::Awake() { GameObject::DontDestroyOnLoad(&gameObject()); }

void SoundPitchUpdator::Update() {
    // Back to normal pitch, not defaultPitch: only a tracker's very first play uses that.
    currentTime -= Time::deltaTime();
    if (currentTime <= 0.0f) currentPitch = 1.0f;
}

void SoundPitchUpdator::Describe(Fields& f) {
    f.Add("audioId", &SoundPitchUpdator::audioId)
        .Add("defaultPitch", &SoundPitchUpdator::defaultPitch)
        .Add("pitchIncrease", &SoundPitchUpdator::pitchIncrease)
        .Add("maxPitch", &SoundPitchUpdator::maxPitch)
        .Add("timeToReset", &SoundPitchUpdator::timeToReset)
        .Show("currentPitch", &SoundPitchUpdator::currentPitch)
        .Show("currentTime", &SoundPitchUpdator::currentTime);
}

void SoundPitchUpdator::Methods(MethodTable& m) {
    m.Add("Init", &SoundPitchUpdator::Init).Add("IncreasePitch", &SoundPitchUpdator::IncreasePitch);
}
