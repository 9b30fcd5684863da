#pragma once
#include <glm/glm.hpp>

// A collider's volume in world space: an oriented box, or a capsule (segment a-b with a
// radius; a sphere is a capsule whose ends meet).
struct WorldShape {
    enum class Kind { Box, Capsule } kind = Kind::Capsule;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};         // box: unit axes in columns
    glm::vec3 halfExtents{0.0f};  // box
    glm::vec3 a{0.0f}, b{0.0f};   // capsule segment
    float radius = 0.0f;          // capsule

    glm::vec3 aabbMin{0.0f}, aabbMax{0.0f};
    void ComputeBounds();
};

// True when two world shapes overlap (touching counts).
bool ShapesOverlap(const WorldShape& s, const WorldShape& t);
