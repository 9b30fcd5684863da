#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class MeshRenderer;
class TextLabel;

// One step of the multiplier ladder at the end of the track. It tells its line when the runner
// runs onto it; the line decides which step wins and has the winner flash towards white.
class EndLevelStep : public Component {
public:
    Ref<MeshRenderer> topRenderer;
    Ref<TextLabel> multiplierText;
    Ref<TextLabel> levelText;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int32_t number = 1;
    int32_t requiredLevel = 0;
    CallbackList<EndLevelStep&> onRunnerEnter;  // the runner has run onto the step; the line listens

    void Setup(int number, glm::vec4 c);
    // The runner's level that reaches the step, shown on levelText ("LV 45"; nothing for 0).
    void SetRequiredLevel(int level);
    // Five flashes towards white and back: the winning step's show.
    void AnimateColor();

    void OnTriggerEnter(Collider& other) override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void Paint(glm::vec4 c);
    Routine Flash();

    glm::vec4 originalColor{1.0f};
};
