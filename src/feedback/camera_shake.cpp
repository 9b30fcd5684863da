#include "feedback/camera_shake.h"

#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/random.h"
#include "platform/time.h"

void CameraShake::Awake() {
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShake::Update() {
    if (shakeDuration > 0.0f) {
        camTransform->SetLocalPosition(originalPos + Random::Global().InsideUnitSphere() * shakeAmount);
        shakeDuration -= Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        camTransform->SetLocalPosition(originalPos);
    }
}

void CameraShake::Describe(Fields& f) {
    f.Add("camTransform", &CameraShake::camTransform)
        .Add("shakeAmount", &CameraShake::shakeAmount)
        .Add("decreaseFactor", &CameraShake::decreaseFactor)
        .Add("cameraShakeDuration", &CameraShake::cameraShakeDuration)
        .Show("shakeDuration", &CameraShake::shakeDuration);
}

void CameraShake::Methods(MethodTable& m) { m.Add("SetShake", &CameraShake::SetShake); }
