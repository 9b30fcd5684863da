#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// The scene's look: linear distance fog, ambient light and the sky gradient. Code reads the
// fog distances through the statics (defaults when the scene has no settings object).
class RenderSettings : public Component {
public:
    bool fog = true;                                  // true: far things fade into the fog colour
    glm::vec4 fogColor{0.82f, 0.9f, 1.0f, 1.0f};      // the colour far things fade into
    float fogStartDistance = 35.0f;                   // metres from the camera where the fog starts
    float fogEndDistance = 90.0f;                     // metres from the camera where the fog is whole
    glm::vec4 ambientColor{0.5f, 0.52f, 0.6f, 1.0f};  // light that reaches every surface
    glm::vec4 skyTop{0.42f, 0.68f, 1.0f, 1.0f};       // colour at the top of the sky
    glm::vec4 skyBottom{0.85f, 0.93f, 1.0f, 1.0f};    // colour at the horizon

    static const RenderSettings& Active();
    static float FogStart() { return Active().fogStartDistance; }
    static float FogEnd() { return Active().fogEndDistance; }

    static void Describe(Fields& f);
};
