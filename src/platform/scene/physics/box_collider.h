#pragma once
#include "platform/scene/physics/collider.h"

class BoxCollider : public Collider {
public:
    // Edge lengths in metres, along the object's axes.
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

private:
    glm::vec3 size_{1.0f};
};
