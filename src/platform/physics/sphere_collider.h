#pragma once
#include "platform/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // metres
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

protected:
    glm::vec4 ShapeFields() const override { return glm::vec4(radius, 0.0f, 0.0f, 0.0f); }
};
