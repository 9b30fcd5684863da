/*
 * Turns the authored box into an oriented world-space box for the overlap tests.
 */
#include "platform/physics/box_collider.h"

#include "platform/field_codecs.h"
#include "platform/game_object.h"

WorldShape BoxCollider::ComputeWorldShape() const {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = WorldCenter();
    s.axes = glm::mat3_cast(transform().rotation());
    // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3.
    s.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    s.ComputeBounds();
    return s;
}

void BoxCollider::Describe(Fields& f) {
    f.Add("size", &BoxCollider::size)
        .Doc("edge lengths in metres, along the object's axes");
}
