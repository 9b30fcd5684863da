/*
 * Pulses a label's colour by moving a blend value back and forth between 0 and 1, turning at each
 * end.
 */
#include "ui/text_color_animation.h"

#include <algorithm>

#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"

void TextColorAnimation::Awake() {
    if (!text) text = GetComponent<TextLabel>();
}

void TextColorAnimation::Update() {
    // The factor 2 fits both halves into timeToAnimate: at 1 second, a frame of 0.1 seconds moves
    // t by 0.2, so one way takes 0.5 seconds. The time must not be zero.
    t += 2.0f * Time::deltaTime() * static_cast<float>(direction) / timeToAnimate;
    // Only the direction turns; t may overshoot, to 1.05 say, and the clamp below keeps the colour
    // within its two ends.
    if (t >= 1.0f) direction = -1;
    else if (t <= 0.0f) direction = 1;
    text->SetColor(glm::mix(from, to, std::clamp(t, 0.0f, 1.0f)));
}

void TextColorAnimation::Describe(Fields& f) {
    f.Add("text", &TextColorAnimation::text)
        .Doc("the label pulsed; the one on this object when empty")
        .Add("from", &TextColorAnimation::from)
        .Doc("the colour at one end of the pulse")
        .Add("to", &TextColorAnimation::to)
        .Doc("the colour at the other end")
        .Add("timeToAnimate", &TextColorAnimation::timeToAnimate)
        .Doc("game seconds of one pulse there and back")
        .Range(0.001, 1e6)
        .Show("t", &TextColorAnimation::t)
        .Doc("the blend from from (0) to to (1)")
        .Show("direction", &TextColorAnimation::direction)
        .Doc("1 towards to, -1 back towards from");
}
