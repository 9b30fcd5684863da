#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

// Jitters a transform around its rest position for a while (the world camera).
class CameraShake : public SceneSingleton<CameraShake> {
public:
    Ref<Transform> camTransform;  // the transform shaken about its rest position
    float shakeAmount = 0.7f;  // metres of the largest jitter from rest
    float decreaseFactor = 1.0f;  // how fast a shake runs out: 1 spends its duration in seconds
    float cameraShakeDuration = 0.0f;  // the duration a shake request starts, before decreaseFactor
    float shakeDuration = 0.0f;  // what is left of the running shake; 0 at rest

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetShake() { shakeDuration = cameraShakeDuration; }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    glm::vec3 originalPos{0.0f};
};
