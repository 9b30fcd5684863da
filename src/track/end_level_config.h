#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/describable.h"

class Fields;

// One multiplier step: its colour, the multiplier it shows, its width and the runner's level
// needed to run onto it.
struct EndLevelConfig : Describable {
    glm::vec4 color{1.0f};
    int32_t number = 1;
    float scale = 1.0f;
    int32_t level = 0;
    static void Describe(Fields& f);
};
