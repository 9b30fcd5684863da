#pragma once
#include <glm/glm.hpp>

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

// The level-up orb: drifts for a while, then homes in on its target and reports arrival.
class LevelUpEnergy : public Component {
public:
    float totalTime = 0.3f;
    CallbackList<> onFinishAnimation;
    glm::vec3 speed{0.0f};

    void Setup(Transform& target, float time);
    void StartAnimation(float delay);

    static void Describe(Fields& f);

private:
    Routine Fly(float delay);
    Ref<Transform> target;
};
