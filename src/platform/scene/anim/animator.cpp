/*
 * Keeps an object's animation parameters as a flat list searched by name, with every kind stored
 * as a float. The typed setters and getters of the header all pass through Set and Get, so a
 * lookup does not check the kind.
 */
#include "platform/scene/anim/animator.h"

#include "platform/core/field_codecs.h"

void AnimatorParameter::Describe(Fields& f) {
    f.Add("name", &AnimatorParameter::name)
        .Doc("the name the body's animation reads it by")
        .Add("kind", &AnimatorParameter::kind)
        .Doc("Bool, Float, Int or Trigger")
        .Add("defaultValue", &AnimatorParameter::defaultValue)
        .Doc("the value it returns to on every activation; 0 or 1 for a Bool")
        .Show("value", &AnimatorParameter::value)
        .Doc("the value now");
}

void Animator::Describe(Fields& f) { f.Add("parameters", &Animator::parameters)
        .Doc("parameters with their defaults; others are added on first use at 0"); }

AnimatorParameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The kind counts only when the parameter is created; an existing one keeps its own. A new one has
// default 0, so a float first set to 5 returns to 0 at the next OnEnable.
void Animator::Set(std::string_view name, AnimatorParameterKind kind, float value) {
    AnimatorParameter* p = Find(name);
    if (!p) {
        parameters.emplace_back();
        p = &parameters.back();
        p->name = std::string(name);
        p->kind = kind;
    }
    p->value = value;
}

float Animator::Get(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p ? p->value : 0.0f;
}

// Clears the value as it reports it, so one SetTrigger gives true to one caller only.
bool Animator::ConsumeTrigger(std::string_view name) {
    AnimatorParameter* p = Find(name);
    if (!p || p->value == 0.0f) return false;
    p->value = 0.0f;
    return true;
}

void Animator::OnEnable() {
    for (auto& p : parameters) p.value = p.defaultValue;
}
