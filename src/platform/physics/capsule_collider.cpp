/*
 * Turns the authored capsule into a world-space segment from a to b with a radius around it.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/game_object.h"

WorldShape CapsuleCollider::ComputeWorldShape() const {
    WorldShape s;
    int axis = std::clamp(direction, 0, 2);
    glm::vec3 scale = glm::abs(transform().lossyScale());
    float along = scale[axis];
    // The wider of the two cross axes sets the radius, so uneven scale keeps the section round.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    s.radius = radius * across;
    // Height 2 and radius 0.5 unscaled leave 1 - 0.5 = 0.5 each way; a capsule shorter than its
    // caps shrinks to a sphere.
    float half = std::max(0.0f, height * along * 0.5f - s.radius);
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
    f.Add("radius", &CapsuleCollider::radius)
        .Doc("metres")
        .Add("height", &CapsuleCollider::height)
        .Doc("metres from end to end, caps included")
        .Add("direction", &CapsuleCollider::direction)
        .Doc("the long axis: 0 x, 1 y, 2 z");
}
