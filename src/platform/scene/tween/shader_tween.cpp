/*
 * Drives a colour or the emission of a group of materials from one time value. PlayForward and
 * LateUpdate both go through Sample, which turns time into progress, progress into a blend, and
 * the blend into material writes. The targets are gathered on the first Sample and kept, so
 * changing the target or adding children later has no effect on the list.
 */
#include "platform/scene/tween/shader_tween.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/material_target.h"

void ShaderTween::Sample(float t) {
    if (!found_) FindTargets();
    // This is also the playhead: a Sample call during play makes the tween carry on from t.
    time_ = std::clamp(t, 0.0f, duration);
    // A zero duration counts as finished and gives the end value. At 0.5 s of 2 s progress is
    // 0.25, which InQuad turns into a blend of 0.0625.
    float progress = duration > 0.0f ? time_ / duration : 1.0f;
    float blend = useCurve ? curve.Evaluate(progress) : EaseValue(ease, progress);
    for (const Slot& slot : targets_) {
        // The raw materials pointer belongs to this same component, so it is followed only while
        // the Ref still holds.
        if (!slot.owner) continue;
        Material& m = slot.materials->MaterialInstance();
        if (property == ShaderProperty::Color) m.SetColor(colorName, glm::mix(fromColor, toColor, blend));
        else m.emission = fromValue + (toValue - fromValue) * blend;
    }
}

void ShaderTween::PlayForward() {
    playing_ = true;
    // LateUpdate puts an idle tween to sleep, so each play has to wake it.
    Wake();
    Sample(0.0f);
}

void ShaderTween::LateUpdate() {
    if (!playing_) {
        Sleep();  // until the next play
        return;
    }
    Sample(time_ + (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
    // Sample clamps the time to the duration, so the last step writes the exact end value before
    // play stops.
    if (time_ >= duration) playing_ = false;
}

void ShaderTween::FindTargets() {
    found_ = true;
    GameObject* root = target ? target.Get() : &gameObject();
    // The cast reaches the Component side of the same object, which the Ref needs.
    for (MaterialTarget* m : root->GetComponentsInChildren<MaterialTarget>(true))
        targets_.push_back({dynamic_cast<Component*>(m), m});
}

void ShaderTween::Describe(Fields& f) {
    f.Add("target", &ShaderTween::target)
        .Doc("empty: this object")
        .Add("property", &ShaderTween::property)
        .Doc("Color: a named colour; Emission: the emission value")
        .Add("colorName", &ShaderTween::colorName)
        .Doc("the colour property moved (\"_BaseColor\", ...)")
        .Add("fromColor", &ShaderTween::fromColor)
        .Doc("RGBA at the start")
        .Add("toColor", &ShaderTween::toColor)
        .Doc("RGBA at the end")
        .Add("fromValue", &ShaderTween::fromValue)
        .Doc("emission at the start")
        .Add("toValue", &ShaderTween::toValue)
        .Doc("emission at the end")
        .Add("duration", &ShaderTween::duration)
        .Doc("seconds from start to end")
        .Add("ease", &ShaderTween::ease)
        .Doc("how progress bends over the duration")
        .Add("useCurve", &ShaderTween::useCurve)
        .Doc("true: the curve maps progress 0..1 to the blend between the two values, in place of ease")
        .Add("curve", &ShaderTween::curve)
        .Doc("progress 0..1 to the blend, when useCurve is set")
        .Add("unscaledTime", &ShaderTween::unscaledTime)
        .Doc("true: runs on real time, unslowed by the time scale")
        .ShowValue<ShaderTween>("playing", [](const ShaderTween& s) { return s.playing_; })
        .Doc("true while it runs");
}

void ShaderTween::Methods(MethodTable& m) {
    m.Add("Sample", &ShaderTween::Sample).Add("PlayForward", &ShaderTween::PlayForward).Add("Stop", &ShaderTween::Stop);
}
