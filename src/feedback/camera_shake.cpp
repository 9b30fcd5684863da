#include "feedback/camera_shake.h"

#include "feedback/shake_step.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"

void CameraShake::Awake() {
    Singleton::Awake();
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShake::Update() { ShakeStep(*camTransform, originalPos, shakeDuration, shakeAmount, decreaseFactor); }

void CameraShake::Describe(Fields& f) {
    f.Add("camTransform", &CameraShake::camTransform)
        .Add("shakeAmount", &CameraShake::shakeAmount)
        .Add("decreaseFactor", &CameraShake::decreaseFactor)
        .Add("cameraShakeDuration", &CameraShake::cameraShakeDuration)
        .Show("shakeDuration", &CameraShake::shakeDuration);
}

void CameraShake::Methods(MethodTable& m) { m.Add("SetShake", &CameraShake::SetShake); }
