#include "feedback/camera_shake_ui.h"

#include "feedback/shake_step.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"

void CameraShakeUI::Awake() {
    Singleton::Awake();
    if (!camTransform) camTransform = &transform();
}

void CameraShakeUI::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShakeUI::Update() { ShakeStep(*camTransform, originalPos, shakeDuration, shakeAmount, decreaseFactor); }

void CameraShakeUI::SetBigShake() {
    shakeDuration = bigShakeDuration;
    shakeAmount = bigShakeAmount;
    decreaseFactor = bigShakeAmount / 5.0f;
}

void CameraShakeUI::SetSmallShake() {
    shakeDuration = smallShakeDuration;
    shakeAmount = smallShakeAmount;
    decreaseFactor = smallShakeAmount / 5.0f;
}

void CameraShakeUI::Describe(Fields& f) {
    f.Add("camTransform", &CameraShakeUI::camTransform)
        .Add("bigShakeAmount", &CameraShakeUI::bigShakeAmount)
        .Add("bigShakeDuration", &CameraShakeUI::bigShakeDuration)
        .Add("smallShakeAmount", &CameraShakeUI::smallShakeAmount)
        .Add("smallShakeDuration", &CameraShakeUI::smallShakeDuration)
        .Show("shakeDuration", &CameraShakeUI::shakeDuration);
}

void CameraShakeUI::Methods(MethodTable& m) {
    m.Add("SetBigShake", &CameraShakeUI::SetBigShake).Add("SetSmallShake", &CameraShakeUI::SetSmallShake);
}
