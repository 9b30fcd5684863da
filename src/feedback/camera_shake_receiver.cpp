/*
 * Restarts the shared world camera shake; a request during a running shake replaces the time left
 * instead of adding to it.
 */
#include "feedback/camera_shake_receiver.h"

#include "feedback/camera_shake.h"
#include "platform/scene/method_table.h"

void CameraShakeReceiver::DoCameraShake() {
    CameraShake& shake = CameraShake::Instance();
    shake.shakeDuration = shake.cameraShakeDuration;
}

void CameraShakeReceiver::Methods(MethodTable& m) { m.Add("DoCameraShake", &CameraShakeReceiver::DoCameraShake); }
