#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// The scene's directional light: it shines along its object's forward.
class Light : public Component {
public:
    glm::vec4 color{1.0f, 0.98f, 0.94f, 1.0f};  // colour of the light
    float intensity = 1.0f;                     // multiplies the colour
    static void Describe(Fields& f);
};
