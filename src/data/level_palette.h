#pragma once
#include <glm/glm.hpp>

#include "platform/core/record.h"
#include "platform/render/material.h"

// The look of a level: the sky, the fog, the road, its kerbs and the ground around it. Every
// renderer drawn with one of the three named materials takes the palette's colour for it.
class LevelPalette : public Record {
public:
    glm::vec4 skyTop{0.35f, 0.66f, 1.0f, 1.0f};    // colour at the top of the sky
    glm::vec4 skyBottom{0.8f, 0.92f, 1.0f, 1.0f};  // colour at the horizon
    glm::vec4 fog{0.8f, 0.92f, 1.0f, 1.0f};        // also the colour the far track fades into
    glm::vec4 road{0.67f, 0.71f, 0.8f, 1.0f};      // colour given to the road material
    glm::vec4 kerb{1.0f, 0.54f, 0.24f, 1.0f};      // colour given to the kerb material
    glm::vec4 ground{0.31f, 0.72f, 0.63f, 1.0f};   // colour given to the ground material
    const Material* roadMaterial = nullptr;        // the material the road is authored with
    const Material* kerbMaterial = nullptr;        // ... the kerbs
    const Material* groundMaterial = nullptr;      // ... the ground

    static void Describe(Fields& f);
};
