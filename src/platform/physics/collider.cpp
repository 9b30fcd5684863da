/*
 * Caches each collider's world shape between changes of pose or fields.
 */
#include "platform/physics/collider.h"

#include "platform/field_codecs.h"
#include "platform/game_object.h"

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

// Fields are compared by value, so writing center or a size directly is noticed on the next call.
// The returned reference stays with the collider, and a later recomputation overwrites its
// contents.
const WorldShape& Collider::worldShape() {
    const Transform& t = transform();
    const glm::vec4 fields = ShapeFields();
    if (shapeVersion_ != t.worldVersion() || shapeCenter_ != center || shapeFields_ != fields) {
        t.LocalToWorld();  // a clean pose: any later change moves the version on
        shape_ = ComputeWorldShape();
        shapeVersion_ = t.worldVersion();
        shapeCenter_ = center;
        shapeFields_ = fields;
    }
    return shape_;
}

void Collider::Describe(Fields& f) {
    f.Add("center", &Collider::center)
        .Doc("metres from the object's origin, along its own axes");
}
