/*
 * Shows one step of the ladder, reports the runner's arrival and flashes on demand. Setup and
 * SetRequiredLevel fill in the labels and the colour, a trigger entry by an object tagged Player
 * calls onRunnerEnter, and AnimateColor starts the Flash routine, which repaints the top each
 * frame.
 */
#include "track/end_level_step.h"

#include <algorithm>
#include <string>

#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/method_table.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"

void EndLevelStep::Setup(int number, glm::vec4 c) {
    // Kept apart from the material, because Flash overwrites the painted colour and has to mix
    // from the original each time.
    originalColor = c;
    this->number = number;
    multiplierText->SetText("x " + std::to_string(number));
    Paint(c);
}

void EndLevelStep::SetRequiredLevel(int level) {
    // Stored even when there is no label, since FinishLine::Reach compares the runner's level with
    // it.
    requiredLevel = level;
    if (levelText) levelText->SetText(level > 0 ? "LV " + std::to_string(level) : "");
}

void EndLevelStep::Paint(glm::vec4 c) {
    Material& material = topRenderer->MaterialInstance();
    material.SetColor("_BaseColor", c);
    material.SetColor("_ColorDim", c * 0.8f);
}

void EndLevelStep::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    onRunnerEnter.Call(*this);
}

void EndLevelStep::AnimateColor() { StartRoutine(Flash()); }

Routine EndLevelStep::Flash() {
    // Owned by the step: it ends with the step's object.
    for (int pass = 0; pass < 5; ++pass) {
        float t = 0.0f;
        do {
            // t gains 3 per second, so a pass takes about a third of a second and all five about
            // 1.7 s.
            t += Time::deltaTime() * 3.0f;
            // The clamp holds the blend between the step's colour and white even if the curve
            // leaves 0 ... 1. Nothing repaints after the fifth pass, so the curve's end decides
            // the colour that stays.
            Paint(glm::mix(originalColor, glm::vec4(1.0f), std::clamp(curve.Evaluate(t), 0.0f, 1.0f)));
            co_await NextFrame();
        } while (t < 1.0f);
    }
}

void EndLevelStep::Describe(Fields& f) {
    f.Add("topRenderer", &EndLevelStep::topRenderer)
        .Doc("the step's top, painted in the step's colour")
        .Add("multiplierText", &EndLevelStep::multiplierText)
        .Doc("the label showing the multiplier")
        .Add("levelText", &EndLevelStep::levelText)
        .Doc("the label showing requiredLevel; none to leave it unshown")
        .Add("curve", &EndLevelStep::curve)
        .Doc("the flash's blend towards white over one pass, read at 0 ... 1")
        .Show("number", &EndLevelStep::number)
        .Doc("the multiplier shown, given by Setup")
        .Show("requiredLevel", &EndLevelStep::requiredLevel)
        .Doc("the runner's level that reaches the step, given by the line")
        .Show("originalColor", &EndLevelStep::originalColor)
        .Doc("the colour the flash starts from and returns to");
}

void EndLevelStep::Methods(MethodTable& m) { m.Add("AnimateColor", &EndLevelStep::AnimateColor); }
