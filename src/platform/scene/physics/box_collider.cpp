/*
 * Turns local edge lengths into an oriented world box; the setter, which the described field also
 * goes through, marks the cached shape stale.
 */
#include "platform/scene/physics/box_collider.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = WorldCenter();
    s.axes = glm::mat3_cast(transform().rotation());
    // The abs keeps half extents non-negative under a mirrored scale: size 2 at scale -3 gives 3.
    s.halfExtents = glm::abs(size_ * transform().lossyScale()) * 0.5f;
    s.ComputeBounds();
    return s;
}

void BoxCollider::Describe(Fields& f) {
    f.Property<BoxCollider, glm::vec3>(
         "size", [](const BoxCollider& c) { return c.size(); }, [](BoxCollider& c, glm::vec3 v) { c.SetSize(v); })
        .Doc("edge lengths in metres, along the object's axes");
}
