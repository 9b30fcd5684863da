/*
 * Computes world bounds and tests boxes and capsules for overlap. Box pairs look for a separating
 * axis, capsule pairs compare the distance between their segments with the summed radii, and mixed
 * pairs use the distance from segment to box. Distances stay squared, which saves the roots.
 */
#include "platform/scene/physics/world_shape.h"

#include <algorithm>
#include <cmath>

void WorldShape::ComputeBounds() {
    if (kind == Kind::Box) {
        glm::vec3 extent(0.0f);
        // Each turned axis adds its absolute share: half extents of 1 turned 45 degrees about y
        // reach about 1.414 in x and z.
        for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * halfExtents[i];
        aabbMin = center - extent;
        aabbMax = center + extent;
    } else {
        aabbMin = glm::min(a, b) - glm::vec3(radius);
        aabbMax = glm::max(a, b) + glm::vec3(radius);
    }
}

namespace {

float SegmentSegmentDistanceSq(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    const float eps = 1e-9f;
    // a and e are squared lengths. Two points, as with two spheres, are settled first, since the
    // divisions below need a length.
    if (a <= eps && e <= eps) return glm::dot(r, r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            // A denom near zero means parallel segments, so s is simply taken as 0 and t follows
            // from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The nearest point lies past an end of the second segment, so t is held there and s
            // is solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

float PointBoxDistanceSq(glm::vec3 p, const WorldShape& box) {
    // The axes are orthonormal, so the transpose undoes the rotation.
    glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    // Directions in which the point is within the box count as 0, so a point inside has distance
    // 0.
    glm::vec3 outside = glm::max(glm::abs(local) - box.halfExtents, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// The distance from a point moving along a segment to a convex box is convex in the
// segment parameter, so a ternary search finds its minimum.
float SegmentBoxDistanceSq(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the
        // segment.
        if (PointBoxDistanceSq(a + (b - a) * m1, box) <= PointBoxDistanceSq(a + (b - a) * m2, box)) hi = m2;
        else lo = m1;
    }
    return PointBoxDistanceSq(a + (b - a) * ((lo + hi) * 0.5f), box);
}

bool BoxesOverlap(const WorldShape& s, const WorldShape& t) {
    glm::vec3 d = t.center - s.center;
    auto separated = [&](glm::vec3 axis) {
        float len = glm::length(axis);
        // Parallel edges have a cross product near zero, which gives no direction to test and must
        // not be divided by.
        if (len < 1e-6f) return false;
        axis /= len;
        float rs = 0.0f, rt = 0.0f;
        for (int i = 0; i < 3; ++i) {
            rs += std::abs(glm::dot(s.axes[i], axis)) * s.halfExtents[i];
            rt += std::abs(glm::dot(t.axes[i], axis)) * t.halfExtents[i];
        }
        return std::abs(glm::dot(d, axis)) > rs + rt;
    };
    // Fifteen axes are enough for two boxes: three face normals of each, then the nine edge
    // crosses. One gap settles it.
    for (int i = 0; i < 3; ++i)
        if (separated(s.axes[i]) || separated(t.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(s.axes[i], t.axes[j]))) return false;
    return true;
}

}  // namespace

bool ShapesOverlap(const WorldShape& s, const WorldShape& t) {
    using K = WorldShape::Kind;
    if (s.kind == K::Box && t.kind == K::Box) return BoxesOverlap(s, t);
    if (s.kind == K::Capsule && t.kind == K::Capsule) {
        float r = s.radius + t.radius;
        return SegmentSegmentDistanceSq(s.a, s.b, t.a, t.b) <= r * r;
    }
    const WorldShape& box = s.kind == K::Box ? s : t;
    const WorldShape& cap = s.kind == K::Box ? t : s;
    return SegmentBoxDistanceSq(cap.a, cap.b, box) <= cap.radius * cap.radius;
}
