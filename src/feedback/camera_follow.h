#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ref.h"

// Eases the camera towards its target plus a fixed (unrotated) offset.
class CameraFollow : public Component {
public:
    Ref<Transform> target;
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    float speed = 5.0f;
    float speedRotation = 5.0f;

    void LateUpdate() override;
    static void Describe(Fields& f);
};
