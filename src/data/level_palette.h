#pragma once
#include <glm/glm.hpp>

#include "platform/core/record.h"
#include "platform/render/material.h"

// The look of a level: the sky, the fog, the road, its kerbs and the ground around it. Every
// renderer drawn with one of the three named materials takes the palette's colour for it.
class LevelPalette : public Record {
public:
    glm::vec4 skyTop{0.35f, 0.66f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.8f, 0.92f, 1.0f, 1.0f};
    glm::vec4 fog{0.8f, 0.92f, 1.0f, 1.0f};
    glm::vec4 road{0.67f, 0.71f, 0.8f, 1.0f};
    glm::vec4 kerb{1.0f, 0.54f, 0.24f, 1.0f};
    glm::vec4 ground{0.31f, 0.72f, 0.63f, 1.0f};
    const Material* roadMaterial = nullptr;
    const Material* kerbMaterial = nullptr;
    const Material* groundMaterial = nullptr;

    static void Describe(Fields& f);
};
