/*
 * Holds the rising pitch for repeated plays of one sound. Init copies the settings and the
 * starting pitch, IncreasePitch raises the pitch and starts a countdown, and Update runs that
 * countdown on game time until the pitch falls back to 1. Nothing here plays audio; currentPitch
 * is public for the code that does.
 */
#include "feedback/sound_pitch_updator.h"

#include <algorithm>

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/time.h"

void SoundPitchUpdator::Init(const std::string& audioId, float defaultPitch, float pitchIncrease, float maxPitch,
                             float timeToReset) {
    this->audioId = audioId;
    this->defaultPitch = defaultPitch;
    this->pitchIncrease = pitchIncrease;
    this->maxPitch = maxPitch;
    this->timeToReset = timeToReset;
    // The countdown is not started here: it is 0 on a new tracker, so an Update that comes before
    // IncreasePitch replaces this pitch with 1.
    currentPitch = defaultPitch;
}

void SoundPitchUpdator::IncreasePitch() {
    // With a step of 0.05 and a cap of 2, plays starting from 1 give 1.05, then 1.1, and level off
    // at 2.
    currentPitch = std::min(currentPitch + pitchIncrease, maxPitch);
    // Assigned, not added: the countdown sinks below 0 while idle, and quick plays must not pile
    // up waiting time.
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
        .Doc("the sound whose pitch this tracks")
        .Add("defaultPitch", &SoundPitchUpdator::defaultPitch)
        .Doc("the pitch of the very first play; later resets go back to 1")
        .Range(0.01, 100)
        .Add("pitchIncrease", &SoundPitchUpdator::pitchIncrease)
        .Doc("added to the pitch on every play")
        .Add("maxPitch", &SoundPitchUpdator::maxPitch)
        .Doc("the pitch never rises past this")
        .Range(0.01, 100)
        .Add("timeToReset", &SoundPitchUpdator::timeToReset)
        .Doc("seconds of quiet that bring the pitch back to 1")
        .Range(0, 1e6)
        .Show("currentPitch", &SoundPitchUpdator::currentPitch)
        .Doc("the pitch the next play uses")
        .Show("currentTime", &SoundPitchUpdator::currentTime)
        .Doc("quiet time left before the pitch returns to 1");
}

void SoundPitchUpdator::Methods(MethodTable& m) {
    m.Add("Init", &SoundPitchUpdator::Init).Add("IncreasePitch", &SoundPitchUpdator::IncreasePitch);
}
