/*
 * Expresses a sphere as a capsule whose segment ends coincide, so the overlap tests need no sphere
 * case.
 */
#include "platform/scene/physics/sphere_collider.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    WorldShape s;
    s.center = s.a = s.b = WorldCenter();
    glm::vec3 scale = glm::abs(transform().lossyScale());
    // The largest axis scale wins, as the shape stays round: radius 0.5 at scale (1, 2, 3) gives
    // 1.5.
    s.radius = radius_ * glm::max(scale.x, glm::max(scale.y, scale.z));
    s.ComputeBounds();
    return s;
}

void SphereCollider::Describe(Fields& f) {
    f.Property<SphereCollider, float>(
         "radius", [](const SphereCollider& c) { return c.radius(); }, [](SphereCollider& c, float v) { c.SetRadius(v); })
        .Doc("metres");
}
