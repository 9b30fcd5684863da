#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TextLabel;

// Pulses a label's colour from `from` to `to` and back, once per `timeToAnimate` seconds of
// game time.
class TextColorAnimation : public Component {
public:
    Ref<TextLabel> text;
    glm::vec4 from{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 to{1.0f, 1.0f, 1.0f, 0.0f};
    float timeToAnimate = 1.0f;

    // Without an authored label, the one on this object.
    void Awake() override;
    void Update() override;

    static void Describe(Fields& f);

private:
    float t = 0.0f;
    int32_t direction = 1;
};
