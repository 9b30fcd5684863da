#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

// Jitters a transform around its rest position for a while (the world camera).
class CameraShake : public SceneSingleton<CameraShake> {
public:
    Ref<Transform> camTransform;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    float cameraShakeDuration = 0.0f;
    float shakeDuration = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetShake() { shakeDuration = cameraShakeDuration; }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    glm::vec3 originalPos{0.0f};
};
