#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/describable.h"

class Fields;

// One multiplier step: its colour, the multiplier it shows, its width and the runner's level
// needed to run onto it.
struct EndLevelConfig : Describable {
    glm::vec4 color{1.0f};  // the step's colour, linear RGBA 0 ... 1
    int32_t number = 1;  // the multiplier the step shows and pays
    float scale = 1.0f;  // the step's width in metres along the line
    int32_t level = 0;  // the runner's level that reaches this step; 0: every runner
    static void Describe(Fields& f);
};
