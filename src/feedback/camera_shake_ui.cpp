/*
 * Shakes an interface transform with one of two presets. A request copies the preset's duration
 * and amount into the running values and derives the decay from the amount; Update then feeds them
 * to ShakeStep frame by frame. The rest position is read when the component is enabled, so the
 * transform should be at rest at that moment.
 */
#include "feedback/camera_shake_ui.h"

#include "feedback/shake_step.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"

void CameraShakeUI::Awake() {
    Singleton::Awake();
    // An unset transform means the component shakes its own object.
    if (!camTransform) camTransform = &transform();
}

void CameraShakeUI::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShakeUI::Update() { ShakeStep(*camTransform, originalPos, shakeDuration, shakeAmount, decreaseFactor); }

void CameraShakeUI::SetBigShake() {
    shakeDuration = bigShakeDuration;
    shakeAmount = bigShakeAmount;
    // An amount of 0.7 gives a decay of 0.14 per second, so a duration of 0.28 lasts about 2
    // seconds.
    decreaseFactor = bigShakeAmount / 5.0f;
}

// Overwrites all three running values, so a small shake requested during a big one takes over at
// once.
void CameraShakeUI::SetSmallShake() {
    shakeDuration = smallShakeDuration;
    shakeAmount = smallShakeAmount;
    decreaseFactor = smallShakeAmount / 5.0f;
}

void CameraShakeUI::Describe(Fields& f) {
    f.Add("camTransform", &CameraShakeUI::camTransform)
        .Doc("the interface transform shaken about its rest position")
        .Add("bigShakeAmount", &CameraShakeUI::bigShakeAmount)
        .Doc("interface units of the big shake's jitter; also its decay, a fifth of it per second")
        .Range(0, 1e6)
        .Add("bigShakeDuration", &CameraShakeUI::bigShakeDuration)
        .Doc("the big shake's duration, spent at a fifth of bigShakeAmount per second")
        .Range(0, 1e6)
        .Add("smallShakeAmount", &CameraShakeUI::smallShakeAmount)
        .Doc("interface units of the small shake's jitter; also its decay, a fifth of it per second")
        .Range(0, 1e6)
        .Add("smallShakeDuration", &CameraShakeUI::smallShakeDuration)
        .Doc("the small shake's duration, spent at a fifth of smallShakeAmount per second")
        .Range(0, 1e6)
        .Show("shakeDuration", &CameraShakeUI::shakeDuration)
        .Doc("what is left of the running shake; 0 at rest");
}

void CameraShakeUI::Methods(MethodTable& m) {
    m.Add("SetBigShake", &CameraShakeUI::SetBigShake).Add("SetSmallShake", &CameraShakeUI::SetSmallShake);
}
