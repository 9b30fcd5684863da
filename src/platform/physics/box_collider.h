#pragma once
#include "platform/physics/collider.h"

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};  // edge lengths in metres, along the object's axes
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

protected:
    glm::vec4 ShapeFields() const override { return glm::vec4(size, 0.0f); }
};
