#pragma once
#include <string>

#include "platform/scene/component.h"

class Fields;
class MethodTable;

// The rising pitch of one audio id: each play raises it, a quiet spell brings it back to 1.
// It lives on an object of its own that outlasts scene loads.
class SoundPitchUpdator : public Component {
public:
    std::string audioId;  // the sound whose pitch this tracks
    float defaultPitch = 1.0f;  // the pitch of the very first play; later resets go back to 1
    float pitchIncrease = 0.05f;  // added to the pitch on every play
    float maxPitch = 2.0f;  // the pitch never rises past this
    float timeToReset = 0.5f;  // seconds of quiet that bring the pitch back to 1
    // The pitch the next play uses.
    float currentPitch = 1.0f;

    void Init(const std::string& audioId, float defaultPitch, float pitchIncrease, float maxPitch,
              float timeToReset);
    // Raises the pitch, never past maxPitch, and restarts the quiet-time countdown.
    void IncreasePitch();

    void Awake() override;
    void Update() override;
    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    float currentTime = 0.0f;  // quiet time left before the pitch returns to 1
};
