/*
 * Keeps two presets and the single running shake that either of them is copied into.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

// Shakes an interface transform in two strengths.
class CameraShakeUI : public SceneSingleton<CameraShakeUI> {
public:
    Ref<Transform> camTransform;
    float bigShakeAmount = 0.7f;
    float bigShakeDuration = 0.0f;
    float smallShakeAmount = 0.7f;
    float smallShakeDuration = 0.0f;
    // Drained at decreaseFactor per second, so it equals seconds only when that factor is 1.
    float shakeDuration = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetBigShake();
    void SetSmallShake();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    glm::vec3 originalPos{0.0f};
    // Working values, replaced by each request together with shakeDuration.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
};
