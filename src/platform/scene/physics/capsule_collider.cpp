/*
 * Builds a world capsule, a segment plus a radius, from the local radius, height and axis. Every
 * setter ends in ShapeChanged, so the cached world shape is made again.
 */
#include "platform/scene/physics/capsule_collider.h"

#include <algorithm>

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    WorldShape s;
    // An out-of-range direction is stored as given and clamped only here, so 7 acts as z.
    int axis = std::clamp(direction_, 0, 2);
    glm::vec3 scale = glm::abs(transform().lossyScale());
    float along = scale[axis];
    // The larger cross scale wins, so the capsule stays round; for axis 1 the two are z and x.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    s.radius = radius_ * across;
    // Height includes the caps: height 2 and radius 0.5 at scale 1 leave a half segment of 0.5.
    // When the caps use up the height, the max leaves a sphere instead of a reversed segment.
    float half = std::max(0.0f, height_ * along * 0.5f - s.radius);
    glm::vec3 dir(0.0f);
    dir[axis] = 1.0f;
    glm::vec3 worldDir = transform().rotation() * dir;
    s.center = WorldCenter();
    s.a = s.center - worldDir * half;
    s.b = s.center + worldDir * half;
    s.ComputeBounds();
    return s;
}

void CapsuleCollider::Describe(Fields& f) {
    f.Property<CapsuleCollider, float>(
         "radius", [](const CapsuleCollider& c) { return c.radius(); }, [](CapsuleCollider& c, float v) { c.SetRadius(v); })
        .Doc("metres")
        .Property<CapsuleCollider, float>(
            "height", [](const CapsuleCollider& c) { return c.height(); }, [](CapsuleCollider& c, float v) { c.SetHeight(v); })
        .Doc("metres from end to end, caps included")
        .Property<CapsuleCollider, int>(
            "direction", [](const CapsuleCollider& c) { return c.direction(); },
            [](CapsuleCollider& c, int v) { c.SetDirection(v); })
        .Doc("the long axis: 0 x, 1 y, 2 z");
}
