/*
 * A sphere trigger volume; ShapeFields exposes radius_, so the cached world shape is rebuilt after
 * the radius changes.
 */
#pragma once
#include "platform/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }  // metres
    void SetRadius(float radius);
    WorldShape ComputeWorldShape() const override;
    static void Describe(Fields& f);

protected:
    glm::vec4 ShapeFields() const override { return glm::vec4(radius_, 0.0f, 0.0f, 0.0f); }

private:
    float radius_ = 0.5f;
};
