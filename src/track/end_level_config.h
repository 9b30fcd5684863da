#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/describable.h"

class Fields;

// The look of one multiplier step: its colour, the multiplier it shows and its width.
struct EndLevelConfig : Describable {
    glm::vec4 color{1.0f};
    int32_t number = 1;
    float scale = 1.0f;
    static void Describe(Fields& f);
};
