/*
 * Gives the sphere's world shape as a segment of zero length with a radius.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/field_codecs.h"
#include "platform/game_object.h"

WorldShape SphereCollider::ComputeWorldShape() const {
    WorldShape s;
    s.center = s.a = s.b = WorldCenter();
    glm::vec3 scale = glm::abs(transform().lossyScale());
    // The largest axis scale wins: radius 0.5 at scale (1, -4, 2) gives 2.
    s.radius = radius * glm::max(scale.x, glm::max(scale.y, scale.z));
    s.ComputeBounds();
    return s;
}

void SphereCollider::Describe(Fields& f) {
    f.Add("radius", &SphereCollider::radius)
        .Doc("metres");
}
