#pragma once
#include "platform/physics/collider.h"

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  // metres
    float height = 2.0f;  // metres from end to end, caps included
    int direction = 1;    // the long axis: 0 x, 1 y, 2 z
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

protected:
    glm::vec4 ShapeFields() const override { return glm::vec4(radius, height, static_cast<float>(direction), 0.0f); }
};
