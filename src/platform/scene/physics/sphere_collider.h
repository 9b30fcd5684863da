/*
 * A round trigger volume whose radius setter makes the cached world shape stale.
 */
#pragma once
#include "platform/scene/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }  // metres
    void SetRadius(float radius);
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

private:
    float radius_ = 0.5f;
};
