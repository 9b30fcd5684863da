#pragma once
// One authored tween of a TweenPlayer: which property of which object it drives, between which
// values, when and how fast. Times are seconds from the player's start on the tween's own clock
// (game time, or real time with `unscaledTime`).
#include <glm/glm.hpp>

#include "platform/core/describable.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/scene/animation_curve.h"
#include "platform/scene/tween/ease.h"

class Component;
class Fields;
class GameObject;

// Which property a tween drives; `from` and `to` use as many components as it needs.
enum class TweenKind {
    Position,          // world position (xyz)
    LocalPosition,     // local position (xyz)
    AnchoredPosition,  // a UI rectangle's anchored position (xy)
    Scale,             // local scale (xyz)
    Rotation,          // local Euler angles in degrees (xyz), blended as angles so 0 to 360 is a turn
    Alpha,             // a UI group's alpha, else the alpha of what Color would drive (x)
    Color,             // a UI image's, text label's or colour target's colour (xyzw)
};
template <>
struct EnumNames<TweenKind> {
    static constexpr std::pair<TweenKind, std::string_view> values[] = {
        {TweenKind::Position, "Position"}, {TweenKind::LocalPosition, "LocalPosition"},
        {TweenKind::AnchoredPosition, "AnchoredPosition"}, {TweenKind::Scale, "Scale"},
        {TweenKind::Rotation, "Rotation"}, {TweenKind::Alpha, "Alpha"}, {TweenKind::Color, "Color"}};
};

// After its duration a tween holds its end (None), starts again (Loop) or runs back and
// forth (PingPong); the last two never end.
enum class TweenLoop { None, Loop, PingPong };
template <>
struct EnumNames<TweenLoop> {
    static constexpr std::pair<TweenLoop, std::string_view> values[] = {
        {TweenLoop::None, "None"}, {TweenLoop::Loop, "Loop"}, {TweenLoop::PingPong, "PingPong"}};
};

class Tween : public Describable {
public:
    TweenKind kind = TweenKind::Scale;
    Ref<GameObject> target;
    glm::vec4 from{0.0f};
    glm::vec4 to{1.0f};
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    bool useCurve = false;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool unscaledTime = false;
    TweenLoop loop = TweenLoop::None;

    // When the tween reaches its end; infinite for a looping tween.
    float EndTime() const;
    bool StartedAt(float time) const { return time >= delay; }
    // 0 at `from`, 1 at `to` (beyond them where the ease or curve overshoots).
    float Blend(float time) const;
    glm::vec4 ValueAt(float time) const { return glm::mix(from, to, Blend(time)); }

    // Writes the value at `time` into the property. A target that has gone is left alone.
    void Apply(GameObject& owner, float time);
    // Both drive the same property of the same object (world and local position are one).
    bool SharesProperty(GameObject& owner, Tween& other);

    static void Describe(Fields& f);

private:
    void Bind(GameObject& owner);

    bool bound_ = false;
    Ref<GameObject> object_;
    // The UI element or colour target, for the kinds that drive one.
    Ref<Component> component_;
};
