/*
 * Answers visibility questions about bounding spheres from six planes, the camera position and a
 * pixel scale, all fixed in the constructor.
 */
#include "platform/render/view_volume.h"

#include <limits>

ViewVolume::ViewVolume(const glm::mat4& viewProjection, glm::vec3 cameraPosition, float fogEnd, float viewportHeight,
                       float projectionYScale)
    : camera_(cameraPosition), fogEnd_(fogEnd), pixelsPerUnitAtOne_(0.5f * viewportHeight * projectionYScale) {
    // The planes of the clip volume -w <= x, y, z <= w, read off the matrix's rows.
    const glm::mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes_) {
        // Unit normals turn the plane equation into a distance in world units, which Sees compares
        // with the radius. A zero normal is left as it is to avoid dividing by zero.
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
}

bool ViewVolume::Sees(glm::vec3 center, float radius) const {
    // A sphere outside near a corner can pass all six tests, so true does not prove it is visible.
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

bool ViewVolume::PastFog(glm::vec3 center, float radius) const {
    return fogEnd_ > 0.0f && glm::distance(center, camera_) - radius > fogEnd_;
}

float ViewVolume::PixelRadius(glm::vec3 center, float radius) const {
    const float distance = glm::distance(center, camera_);
    if (distance <= radius) return std::numeric_limits<float>::max();
    // With 1000 pixels per unit at distance one, a radius of 1 at distance 10 gives 100 pixels.
    return radius / distance * pixelsPerUnitAtOne_;
}
