#pragma once
// Per-instance data of a mesh draw, laid out as the mesh shaders read it.
#include <glm/glm.hpp>

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 color2{1.0f};
    glm::vec4 params{0.0f};  // x: emission, y: 1 when fogged
};
