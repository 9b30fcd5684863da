#pragma once
// Tweens one property of the material instances under an object: a named colour or the
// emission. Every MaterialTarget on the target object and its children takes the value.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/scene/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/tween/ease.h"

class MaterialTarget;
class MethodTable;

enum class ShaderProperty { Color, Emission };
template <>
struct EnumNames<ShaderProperty> {
    static constexpr std::pair<ShaderProperty, std::string_view> values[] = {
        {ShaderProperty::Color, "Color"}, {ShaderProperty::Emission, "Emission"}};
};

class ShaderTween : public Component {
public:
    Ref<GameObject> target;
    ShaderProperty property = ShaderProperty::Color;
    std::string colorName = "_BaseColor";
    glm::vec4 fromColor{1.0f};
    glm::vec4 toColor{1.0f};
    float fromValue = 0.0f;
    float toValue = 1.0f;
    float duration = 1.0f;
    Ease ease = Ease::Linear;
    bool useCurve = false;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool unscaledTime = false;

    // Writes the value at `t` seconds (clamped to the duration) into every material.
    void Sample(float t);
    // Plays from the start.
    void PlayForward();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    void LateUpdate() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    struct Slot {
        Ref<Component> owner;
        MaterialTarget* materials = nullptr;
    };
    // The material owners, found once on first use.
    void FindTargets();

    std::vector<Slot> targets_;
    bool found_ = false;
    float time_ = 0.0f;
    bool playing_ = false;
};
