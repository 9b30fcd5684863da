#pragma once
// Everything the renderer needs to know about the frame before the draws come in.
#include <glm/glm.hpp>

struct FrameParams {
    glm::ivec2 viewport{1, 1};  // pixels
    glm::mat4 view{1.0f};       // see CameraMatrices for the engine's conventions
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};

    glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels, world space
    // Light plus ambient near 1 keeps lit colours close to the authored ones.
    glm::vec4 lightColor{0.6f, 0.6f, 0.58f, 1.0f};
    glm::vec4 ambientColor{0.5f, 0.52f, 0.58f, 1.0f};

    bool fog = true;
    glm::vec4 fogColor{0.8f, 0.9f, 1.0f, 1.0f};  // also the clear colour
    float fogStart = 30.0f;  // distance from the camera, world units
    float fogEnd = 80.0f;

    glm::vec4 skyTop{0.45f, 0.7f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.8f, 0.9f, 1.0f, 1.0f};  // at the horizon; match the fog colour
};
