#pragma once
// One authored control point of a path, in the path's own frame.
#include <glm/glm.hpp>

struct SplinePoint {
    glm::vec3 position{0.0f};
    // The path's up direction here; it need not be unit length or orthogonal to the path.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // Track width at this point.
    float size = 1.0f;
};
