#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

// The level-up orb: drifts for a while, then homes in on its target and reports arrival,
// with itself, so the receiver can credit the levels it carries and reuse it.
class LevelUpEnergy : public Component {
public:
    float totalTime = 0.3f;
    int32_t levels = 1;
    CallbackList<LevelUpEnergy&> onFinishAnimation;
    glm::vec3 speed{0.0f};

    void Setup(Transform& target, float time);
    void StartAnimation(float delay);

    static void Describe(Fields& f);

private:
    Routine Fly(float delay);
    Ref<Transform> target;
};
