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
    Ref<TextLabel> text;  // the label pulsed; the one on this object when empty
    glm::vec4 from{1.0f, 1.0f, 1.0f, 1.0f};  // the colour at one end of the pulse
    glm::vec4 to{1.0f, 1.0f, 1.0f, 0.0f};  // the colour at the other end
    float timeToAnimate = 1.0f;  // game seconds of one pulse there and back

    // Without an authored label, the one on this object.
    void Awake() override;
    void Update() override;

    static void Describe(Fields& f);

private:
    float t = 0.0f;  // the blend from from (0) to to (1)
    int32_t direction = 1;  // 1 towards to, -1 back towards from
};
