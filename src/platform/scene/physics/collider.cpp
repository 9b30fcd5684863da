/*
 * Caches each collider's world shape against the transform's world version, and tells the trigger
 * pass when a field of the shape changes.
 */
#include "platform/scene/physics/collider.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    shapeVersion_ = 0;
    // Until TriggerSystem::Add sets system_ there is no pass to tell; Add itself touches the
    // object of a collider without a body.
    if (system_) gameObject().TouchTriggers();
}

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

const WorldShape& Collider::worldShape() {
    const Transform& t = transform();
    if (shapeVersion_ != t.worldVersion()) {
        t.LocalToWorld();  // a clean pose: any later change moves the version on
        shape_ = ComputeWorldShape();
        shapeVersion_ = t.worldVersion();
    }
    return shape_;
}

void Collider::Describe(Fields& f) {
    f.Property<Collider, glm::vec3>(
         "center", [](const Collider& c) { return c.center(); }, [](Collider& c, glm::vec3 v) { c.SetCenter(v); })
        .Doc("metres from the object's origin, along its own axes");
}
