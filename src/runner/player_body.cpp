/*
 * Restarts a shader tween as the body's shine and supplies the body's animator when none was
 * assigned. Awake looks up both components on the same object.
 */
#include "runner/player_body.h"

#include "platform/scene/anim/animator.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/shader_tween.h"

void PlayerBody::Awake() {
    tween = GetComponent<ShaderTween>();
    if (!animator) animator = GetComponent<Animator>();
}

void PlayerBody::Shine() {
    // Looked up again if still empty, so Shine can work before Awake has run; without a tween it
    // does nothing.
    if (!tween) tween = GetComponent<ShaderTween>();
    if (!tween) return;
    // Back to the start first, so a shine still under way begins again when levels come quickly.
    tween->Sample(0.0f);
    tween->PlayForward();
}

void PlayerBody::Describe(Fields& f) {
    f.Add("animator", &PlayerBody::animator)
        .Doc("this body's animator; found on the body when empty")
        .Add("runningType", &PlayerBody::runningType)
        .Doc("the run's style, handed to the animator as \"RunningAnimationType\"")
        .Add("head", &PlayerBody::head)
        .Doc("the head joint")
        .Add("levelLocator", &PlayerBody::levelLocator)
        .Doc("where the level label floats above this body");
}

void PlayerBody::Methods(MethodTable& m) { m.Add("Shine", &PlayerBody::Shine); }
