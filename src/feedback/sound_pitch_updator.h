#pragma once
#include <string>

#include "platform/scene/component.h"

class Fields;
class MethodTable;

// The rising pitch of one audio id: each play raises it, a quiet spell brings it back to 1.
// It lives on an object of its own that outlasts scene loads.
class SoundPitchUpdator : public Component {
public:
    std::string audioId;
    float defaultPitch = 1.0f;
    float pitchIncrease = 0.05f;
    float maxPitch = 2.0f;
    float timeToReset = 0.5f;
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
    float currentTime = 0.0f;
};
