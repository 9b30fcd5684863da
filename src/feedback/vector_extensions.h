/*
 * Flattens, rearranges and scales 3D vectors one component at a time.
 */
#pragma once
#include <glm/glm.hpp>

// Small vector helpers; none changes its input.
class VectorExtensions {
public:
    static glm::vec3 IgnoreY(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 XOZ(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 XYO(glm::vec3 v) { return {v.x, v.y, 0.0f}; }
    // Moves y into the z slot and drops the old z: (1, 2, 3) becomes (1, 0, 2).
    static glm::vec3 XOY(glm::vec3 v) { return {v.x, 0.0f, v.y}; }
    static glm::vec3 Multiply(glm::vec3 v, float a, float b, float c) { return {v.x * a, v.y * b, v.z * c}; }
    static glm::vec3 Multiply(glm::vec3 v, glm::vec3 m) { return v * m; }
};
