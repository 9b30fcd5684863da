#include "runner/player_body.h"

#include "platform/anim/animator.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/tween/shader_tween.h"

void PlayerBody::Awake() {
    tween = GetComponent<ShaderTween>();
    if (!animator) animator = GetComponent<Animator>();
}

void PlayerBody::Shine() {
    if (!tween) tween = GetComponent<ShaderTween>();
    if (!tween) return;
    tween->Sample(0.0f);
    tween->PlayForward();
}

void PlayerBody::Describe(Fields& f) {
    f.Add("animator", &PlayerBody::animator)
        .Add("runningType", &PlayerBody::runningType)
        .Add("head", &PlayerBody::head)
        .Add("levelLocator", &PlayerBody::levelLocator);
}

void PlayerBody::Methods(MethodTable& m) { m.Add("Shine", &PlayerBody::Shine); }
