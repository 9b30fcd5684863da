#include "ui/text_color_animation.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/time.h"
#include "platform/ui/text_label.h"

void TextColorAnimation::Awake() {
    if (!text) text = GetComponent<TextLabel>();
}

void TextColorAnimation::Update() {
    t += 2.0f * Time::deltaTime() * static_cast<float>(direction) / timeToAnimate;
    if (t >= 1.0f) direction = -1;
    else if (t <= 0.0f) direction = 1;
    text->SetColor(glm::mix(from, to, std::clamp(t, 0.0f, 1.0f)));
}

void TextColorAnimation::Describe(Fields& f) {
    f.Add("text", &TextColorAnimation::text)
        .Add("from", &TextColorAnimation::from)
        .Add("to", &TextColorAnimation::to)
        .Add("timeToAnimate", &TextColorAnimation::timeToAnimate)
        .Show("t", &TextColorAnimation::t)
        .Show("direction", &TextColorAnimation::direction);
}
