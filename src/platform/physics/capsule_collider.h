#pragma once
#include "platform/physics/collider.h"

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);
};
