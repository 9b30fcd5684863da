#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

enum class AnimatorParameterKind { Bool, Float, Int, Trigger };
template <>
struct EnumNames<AnimatorParameterKind> {
    static constexpr std::pair<AnimatorParameterKind, std::string_view> values[] = {
        {AnimatorParameterKind::Bool, "Bool"},
        {AnimatorParameterKind::Float, "Float"},
        {AnimatorParameterKind::Int, "Int"},
        {AnimatorParameterKind::Trigger, "Trigger"}};
};

struct AnimatorParameter : Describable {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    float defaultValue = 0.0f;
    float value = 0.0f;
    static void Describe(Fields& f);
};

// Named parameters that drive a body's animation. Every parameter returns to its default
// whenever the object is activated, so a re-shown body starts from a clean state.
// Parameters not authored are added on first use with a default of 0 / false.
class Animator : public Component {
public:
    std::vector<AnimatorParameter> parameters;

    void SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterKind::Bool, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterKind::Float, value); }
    void SetInteger(std::string_view name, int value) { Set(name, AnimatorParameterKind::Int, static_cast<float>(value)); }
    void SetTrigger(std::string_view name) { Set(name, AnimatorParameterKind::Trigger, 1.0f); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterKind::Trigger, 0.0f); }

    bool GetBool(std::string_view name) const { return Get(name) != 0.0f; }
    float GetFloat(std::string_view name) const { return Get(name); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
    bool IsTriggerSet(std::string_view name) const { return Get(name) != 0.0f; }
    // A trigger is used up by whoever reacts to it (the body's pose driver).
    bool ConsumeTrigger(std::string_view name);

    void OnEnable() override;
    static void Describe(Fields& f);

private:
    AnimatorParameter* Find(std::string_view name);
    const AnimatorParameter* Find(std::string_view name) const;
    void Set(std::string_view name, AnimatorParameterKind kind, float value);
    float Get(std::string_view name) const;
};
