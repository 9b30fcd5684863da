#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// The scene's look: linear distance fog, ambient light and the sky gradient. Code reads the
// fog distances through the statics (defaults when the scene has no settings object).
class RenderSettings : public Component {
public:
    bool fog = true;
    glm::vec4 fogColor{0.82f, 0.9f, 1.0f, 1.0f};
    float fogStartDistance = 35.0f;
    float fogEndDistance = 90.0f;
    glm::vec4 ambientColor{0.5f, 0.52f, 0.6f, 1.0f};
    glm::vec4 skyTop{0.42f, 0.68f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.85f, 0.93f, 1.0f, 1.0f};

    static const RenderSettings& Active();
    static float FogStart() { return Active().fogStartDistance; }
    static float FogEnd() { return Active().fogEndDistance; }

    static void Describe(Fields& f);
};
