#pragma once
#include "platform/scene/physics/collider.h"

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }        // metres
    float height() const { return height_; }        // metres from end to end, caps included
    int direction() const { return direction_; }    // the long axis: 0 x, 1 y, 2 z
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int direction);
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};
