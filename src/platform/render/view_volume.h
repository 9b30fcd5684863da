#pragma once
// What a camera can see: the inside of its view frustum, and whether a sphere lies wholly past
// the fog's end, where a fogged surface is all fog colour. Tests bounding spheres in world
// space, and says how large one looks.
#include <array>

#include <glm/glm.hpp>

class ViewVolume {
public:
    // `viewProjection` in the GL convention; `fogEnd` <= 0 for no fog limit; the viewport
    // height in pixels sizes spheres on screen.
    ViewVolume(const glm::mat4& viewProjection, glm::vec3 cameraPosition, float fogEnd, float viewportHeight,
               float projectionYScale);

    // False only when no point of the sphere is inside the frustum.
    bool Sees(glm::vec3 center, float radius) const;
    // True when every point of the sphere is farther from the camera than the fog's end.
    bool PastFog(glm::vec3 center, float radius) const;
    // The sphere's radius on screen in pixels (large when the camera is inside it).
    float PixelRadius(glm::vec3 center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(xyz, p) + w >= 0; xyz unit length
    glm::vec3 camera_;
    float fogEnd_;
    float pixelsPerUnitAtOne_;  // pixels that one world unit covers at distance one
};
