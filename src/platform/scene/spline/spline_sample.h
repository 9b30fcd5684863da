#pragma once
// A point on a path: where it is, which way it faces (+z along the path, +y up) and how wide it is.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct SplineSample {
    // Fraction of the path's length from its first point, 0..1.
    double percent = 0.0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float size = 1.0f;

    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

    // The rotation whose +z is `forward` and whose +y is `up` made orthogonal to it. A zero forward
    // faces +z; an up along forward (or zero) is replaced by the up a pure pitch would give.
    static glm::quat FacingRotation(glm::vec3 forward, glm::vec3 up);
};

// The sample of a path placed in the world with this origin, rotation and scale. The percent is
// kept; under a non-uniform scale it is no longer exactly proportional to world length.
SplineSample TransformSample(const SplineSample& local, glm::vec3 origin, glm::quat rotation, glm::vec3 scale);
