#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animator;
class ShaderTween;

// One visual body of a stickman (the runner's or a gate stickman's).
class PlayerBody : public Component {
public:
    Ref<Animator> animator;
    float runningType = 0.0f;
    Ref<Transform> head;
    Ref<Transform> levelLocator;

    void Awake() override;
    // The shine played on every level gained.
    void Shine();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Ref<ShaderTween> tween;
};
