/*
 * Jitters a transform about the local position it had when the component was enabled. Awake picks
 * the transform, OnEnable stores its rest position, and each Update passes both to ShakeStep,
 * which also counts the remaining duration down in place. A request just loads that duration; the
 * next Update starts the movement.
 */
#include "feedback/camera_shake.h"

#include "feedback/shake_step.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"

void CameraShake::Awake() {
    Singleton::Awake();
    // Falls back to the component's own transform; OnEnable dereferences camTransform, so it has
    // to be set by then.
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShake::Update() { ShakeStep(*camTransform, originalPos, shakeDuration, shakeAmount, decreaseFactor); }

void CameraShake::Describe(Fields& f) {
    f.Add("camTransform", &CameraShake::camTransform)
        .Doc("the transform shaken about its rest position")
        .Add("shakeAmount", &CameraShake::shakeAmount)
        .Doc("metres of the largest jitter from rest")
        .Range(0, 1e6)
        .Add("decreaseFactor", &CameraShake::decreaseFactor)
        .Doc("how fast a shake runs out: 1 spends its duration in seconds")
        .Range(0, 1e6)
        .Add("cameraShakeDuration", &CameraShake::cameraShakeDuration)
        .Doc("the duration a shake request starts, before decreaseFactor")
        .Range(0, 1e6)
        .Show("shakeDuration", &CameraShake::shakeDuration)
        .Doc("what is left of the running shake; 0 at rest");
}

void CameraShake::Methods(MethodTable& m) { m.Add("SetShake", &CameraShake::SetShake); }
