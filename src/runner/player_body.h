#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animator;
class ShaderTween;

// One visual body of a stickman (the runner's or a gate stickman's).
class PlayerBody : public Component {
public:
    Ref<Animator> animator;  // this body's animator; found on the body when empty
    float runningType = 0.0f;  // the run's style, handed to the animator as "RunningAnimationType"
    Ref<Transform> head;  // the head joint
    Ref<Transform> levelLocator;  // where the level label floats above this body

    void Awake() override;
    // The shine played on every level gained.
    void Shine();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Ref<ShaderTween> tween;
};
