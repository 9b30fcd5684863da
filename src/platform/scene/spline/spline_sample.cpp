#include "platform/scene/spline/spline_sample.h"

#include <cmath>

namespace {
// The part of `v` orthogonal to the unit vector `axis`, normalised; false when `v` is zero or
// (nearly) along the axis.
bool OrthogonalUnit(glm::vec3 v, glm::vec3 axis, glm::vec3& out) {
    float length2 = glm::dot(v, v);
    if (!(length2 > 1e-30f)) return false;
    v /= std::sqrt(length2);
    glm::vec3 across = v - glm::dot(v, axis) * axis;
    float across2 = glm::dot(across, across);
    if (!(across2 > 1e-8f)) return false;
    out = across / std::sqrt(across2);
    return true;
}
}  // namespace

glm::quat SplineSample::FacingRotation(glm::vec3 forward, glm::vec3 up) {
    float length2 = glm::dot(forward, forward);
    glm::vec3 f = length2 > 1e-30f ? forward / std::sqrt(length2) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 u;
    // Without a usable up, world up; facing straight up or down, the up a pitch from +z gives.
    if (!OrthogonalUnit(up, f, u) && !OrthogonalUnit(glm::vec3(0.0f, 1.0f, 0.0f), f, u))
        u = glm::vec3(0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f);
    return glm::quat_cast(glm::mat3(glm::cross(u, f), u, f));
}

SplineSample TransformSample(const SplineSample& local, glm::vec3 origin, glm::quat rotation, glm::vec3 scale) {
    SplineSample world;
    world.percent = local.percent;
    world.position = origin + rotation * (scale * local.position);
    // The up is a surface normal, so it goes through the inverse transpose of the scale. Only its
    // direction matters: the cofactors with the determinant's sign give it without dividing, and a
    // mirrored piece keeps its up.
    glm::vec3 cofactors(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y);
    if (scale.x * scale.y * scale.z < 0.0f) cofactors = -cofactors;
    world.rotation = SplineSample::FacingRotation(rotation * (scale * local.forward()),
                                                  rotation * (cofactors * local.up()));
    // The width square to the path: an uneven scale can skew the local right against the forward.
    world.size = local.size * std::abs(glm::dot(rotation * (scale * local.right()), world.right()));
    return world;
}
