#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// The scene's directional light: it shines along its object's forward.
class Light : public Component {
public:
    glm::vec4 color{1.0f, 0.98f, 0.94f, 1.0f};
    float intensity = 1.0f;
    static void Describe(Fields& f);
};
