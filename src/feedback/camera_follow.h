#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ref.h"

// Eases the camera towards its target plus a fixed (unrotated) offset.
class CameraFollow : public Component {
public:
    Ref<Transform> target;  // the transform followed
    // World metres from the target to the camera's goal, not turned with the target.
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    float speed = 5.0f;  // share of the gap to the goal closed per second (capped at all of it per frame)
    // Share of the turn towards the target's facing made per second, capped per frame.
    float speedRotation = 5.0f;

    void LateUpdate() override;
    static void Describe(Fields& f);
};
