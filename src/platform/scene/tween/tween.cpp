/*
 * Evaluates a tween at a given time and writes the result into one property of a game object. The
 * first use binds the tween: it settles which object and, for UI and colour kinds, which component
 * it drives, and keeps both. Each Apply then turns time into a blended value and picks the setter,
 * by kind for the transform and by the component's dynamic type for the rest. SharesProperty
 * relies on the same binding, so a player can tell which tweens compete before it lets one write.
 */
#include "platform/scene/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/euler_angles.hpp>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/color_target.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_group.h"

namespace {
// The other kinds write through the object's transform, so Bind leaves component_ empty for them.
bool NeedsComponent(TweenKind kind) {
    return kind == TweenKind::AnchoredPosition || kind == TweenKind::Alpha || kind == TweenKind::Color;
}

// The component of `object` that a tween of `kind` drives. A fade prefers a UI group and
// otherwise takes whatever carries a colour, like a Color tween, in component order.
Component* FindDriven(const GameObject& object, TweenKind kind) {
    if (kind == TweenKind::AnchoredPosition) return object.GetComponent<RectTransform>();
    if (kind == TweenKind::Alpha)
        if (Component* group = object.GetComponent<UiGroup>()) return group;
    for (const auto& c : object.components()) {
        Component* candidate = c.get();
        // Bind runs only once, so picking a destroyed component here would leave the tween without
        // a live one for good.
        if (candidate->destroyed()) continue;
        if (dynamic_cast<Image*>(candidate) || dynamic_cast<TextLabel*>(candidate) || dynamic_cast<ColorTarget*>(candidate))
            return candidate;
    }
    return nullptr;
}

// World and local position both end in the same transform, so they map to one number and compete;
// every other kind stands for itself.
int PropertyOf(TweenKind kind) { return kind == TweenKind::LocalPosition ? static_cast<int>(TweenKind::Position) : static_cast<int>(kind); }
}  // namespace

float Tween::EndTime() const {
    // A delay of 0.5 and a duration of 2 end at 2.5. Infinity for the looping modes keeps a
    // player's clock from ever reaching its end.
    return loop == TweenLoop::None ? delay + duration : std::numeric_limits<float>::infinity();
}

float Tween::Blend(float time) const {
    // Before the delay has passed local is 0, so a tween with a positive duration sits at progress
    // 0 and gives its start value.
    float local = std::max(0.0f, time - delay);
    float progress = 1.0f;
    // A duration of 0 skips the divisions and leaves progress at 1, the end value, whatever the
    // time.
    if (duration > 0.0f) {
        switch (loop) {
            case TweenLoop::None: progress = std::min(local / duration, 1.0f); break;
            // With a duration of 2, a local time of 5 leaves 1 and gives 0.5. At exactly 2 the
            // remainder is 0, so a loop jumps back to the start rather than showing the end.
            case TweenLoop::Loop: progress = std::fmod(local, duration) / duration; break;
            case TweenLoop::PingPong: {
                // One round trip lasts two durations. With a duration of 2, local 1 gives phase
                // 0.5 on the way out, and local 3 gives phase 1.5, folded to 0.5 on the way back.
                float phase = std::fmod(local, 2.0f * duration) / duration;
                progress = phase <= 1.0f ? phase : 2.0f - phase;
                break;
            }
        }
    }
    return useCurve ? curve.Evaluate(progress) : EaseValue(ease, progress);
}

void Tween::Bind(GameObject& owner) {
    // Set before anything can fail, so a missing component is logged once and not on each frame.
    // It also means that a later change of target or kind does not bind again.
    bound_ = true;
    GameObject* object = target ? target.Get() : &owner;
    object_ = object;
    if (!NeedsComponent(kind)) return;
    component_ = FindDriven(*object, kind);
    if (!component_)
        Log::Error(object->Path() + ": no component for a " + std::string(EnumName(kind)) + " tween");
}

void Tween::Apply(GameObject& owner, float time) {
    if (!bound_) Bind(owner);
    GameObject* object = object_.TryGet();
    if (!object) return;
    // Always four components; the casts below drop those that the kind does not use.
    glm::vec4 v = ValueAt(time);
    Transform& t = object->transform();
    switch (kind) {
        case TweenKind::Position: t.SetPosition(glm::vec3(v)); return;
        case TweenKind::LocalPosition: t.SetLocalPosition(glm::vec3(v)); return;
        case TweenKind::Scale: t.SetLocalScale(glm::vec3(v)); return;
        case TweenKind::Rotation: {
            glm::vec3 r = glm::radians(glm::vec3(v));
            // Z first, then X, then Y: the order authored rotations use.
            t.SetLocalRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
            return;
        }
        default: break;
    }
    // Only AnchoredPosition, Alpha and Color get this far. The component is empty when Bind found
    // none.
    Component* c = component_.TryGet();
    if (!c) return;
    const bool color = kind == TweenKind::Color;
    // The component's type is enough to tell the first two cases apart, since FindDriven gives a
    // RectTransform for AnchoredPosition and a UiGroup for Alpha. Labels, images and colour
    // targets serve both Alpha and Color and need the flag.
    if (auto* rect = dynamic_cast<RectTransform*>(c)) {
        rect->SetAnchoredPosition(glm::vec2(v));
    } else if (auto* group = dynamic_cast<UiGroup*>(c)) {
        group->alpha = v.x;
    } else if (auto* label = dynamic_cast<TextLabel*>(c)) {
        if (color) label->color = v;
        else label->alpha = v.x;
    } else if (auto* image = dynamic_cast<Image*>(c)) {
        if (color) image->color = v;
        else image->color.a = v.x;
    } else if (auto* colored = dynamic_cast<ColorTarget*>(c)) {
        // A colour target takes only a whole colour, so a fade reads the current one and replaces
        // its fourth component: (0.2, 0.4, 0.6, 1) with v.x at 0.5 becomes (0.2, 0.4, 0.6, 0.5).
        glm::vec4 now = color ? v : glm::vec4(glm::vec3(colored->GetTweenColor()), v.x);
        colored->SetTweenColor(now);
    }
}

// May run before the first Apply, so it binds both sides itself. The one owner stands in for an
// empty target on either side, so both tweens must belong to the same player.
bool Tween::SharesProperty(GameObject& owner, Tween& other) {
    if (!bound_) Bind(owner);
    if (!other.bound_) other.Bind(owner);
    return PropertyOf(kind) == PropertyOf(other.kind) && object_ == other.object_.TryGet();
}

void Tween::Describe(Fields& f) {
    f.Add("kind", &Tween::kind)
        .Doc("what it moves: Position, LocalPosition, AnchoredPosition, Scale, Rotation, Alpha or Color")
        .Add("target", &Tween::target)
        .Doc("empty: the player's own object; read once, on the first apply")
        .Add("from", &Tween::from)
        .Doc("the value at the start (xyzw; a kind uses what it needs)")
        .Add("to", &Tween::to)
        .Doc("the value at the end")
        .Add("duration", &Tween::duration)
        .Doc("seconds from start to end")
        .Add("delay", &Tween::delay)
        .Doc("seconds after play before it starts")
        .Add("ease", &Tween::ease)
        .Doc("how progress bends over the duration")
        .Add("useCurve", &Tween::useCurve)
        .Doc("true: the curve maps progress 0..1 to the blend between from and to, in place of ease")
        .Add("curve", &Tween::curve)
        .Doc("progress 0..1 to the blend, when useCurve is set")
        .Add("unscaledTime", &Tween::unscaledTime)
        .Doc("true: runs on real time, unslowed by the time scale")
        .Add("loop", &Tween::loop)
        .Doc("None holds the end, Loop starts again, PingPong runs back and forth");
}
