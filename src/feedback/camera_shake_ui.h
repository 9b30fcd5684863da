#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

// Shakes an interface transform in two strengths.
class CameraShakeUI : public SceneSingleton<CameraShakeUI> {
public:
    Ref<Transform> camTransform;  // the interface transform shaken about its rest position
    // Interface units of the big shake's jitter; also its decay, a fifth of it per second.
    float bigShakeAmount = 0.7f;
    float bigShakeDuration = 0.0f;  // the big shake's duration, spent at a fifth of bigShakeAmount per second
    // Interface units of the small shake's jitter; also its decay, a fifth of it per second.
    float smallShakeAmount = 0.7f;
    // The small shake's duration, spent at a fifth of smallShakeAmount per second.
    float smallShakeDuration = 0.0f;
    float shakeDuration = 0.0f;  // what is left of the running shake; 0 at rest

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetBigShake();
    void SetSmallShake();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    glm::vec3 originalPos{0.0f};
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
};
