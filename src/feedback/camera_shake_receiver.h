#pragma once
#include "platform/scene/component.h"

// An entry point for authored events that shake the world camera.
class CameraShakeReceiver : public Component {
public:
    void DoCameraShake();
    static void Methods(MethodTable& m);
};
