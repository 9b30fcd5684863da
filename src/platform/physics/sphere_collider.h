#pragma once
#include "platform/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // metres
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);
};
