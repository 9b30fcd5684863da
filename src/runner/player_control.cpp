#include "runner/player_control.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/approach.h"
#include "platform/core/field_codecs.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/ui_helper.h"
#include "runner/player.h"

namespace {
constexpr float kTurnBackRate = 4.0f;  // per second: how fast a turn left by a gate eases back to none

float ScreenShare(float pixels) {
    const int width = Input::screenSize().x;
    return width > 0 ? pixels / static_cast<float>(width) : 0.0f;
}
}  // namespace

void PlayerControl::Reset() {
    transform().SetLocalPosition(glm::vec3(0.0f));
    desiredLocalPosition = transform().localPosition();
}

void PlayerControl::Reset2() { desiredLocalPosition = transform().localPosition(); }

void PlayerControl::Update() {
    if (!_state || *_state != PlayerState::Alive) return;
    if (Time::timeScale() <= 0.0f) return;  // paused: a drag then belongs to the open panel
    const float dt = Time::deltaTime();
    const InputState& input = Input::State();
    const bool touched = input.touchCount() > 0;
    if (input.GetMouseButtonDown(0) || (touched && input.GetTouch(0).phase == TouchPhase::Began)) dragOnInterface_ = UIHelper::IsOverUI();
    // Held on a control (the gear, a button), the press belongs to the interface.
    const std::span<const InputState::DragPart> parts =
        dragOnInterface_ ? std::span<const InputState::DragPart>{} : touched ? input.touchDragParts() : input.mouseDragParts();
    const float gain = touched ? mobileSpeed : pcSpeed;
    if (!input.PointerHeld()) dragOnInterface_ = false;
    if (!input.anyKey()) transform().SetLocalRotation(glm::slerp(transform().localRotation(), glm::quat(1, 0, 0, 0), ApproachShare(kTurnBackRate, dt)));

    // Before the first piece is attached there is no track to measure.
    const TrackFollower* follower = Player::Instance().playerFollower.TryGet();
    if (!follower || !follower->spline) return;
    const float halfWidth = 0.5f * follower->spline->Project(transform().position(), 0.0, 1.0).size;

    // A part of the drag that happened before this frame began has been followed since: the
    // runner gets the share of it the glide would have covered by now. So a drag lands the same
    // way however it was cut into frames.
    float dragged = 0.0f, headStart = 0.0f;
    for (const InputState::DragPart& part : parts) {
        const float metres = ScreenShare(part.delta.x) * gain;
        dragged += metres;
        headStart += metres * ApproachShare(xMultiplier, std::max(part.early * Time::timeScale(), -dt));
    }
    const float before = desiredLocalPosition.x;
    desiredLocalPosition.x = std::clamp(before + dragged, -halfWidth, halfWidth);
    const float kept = dragged != 0.0f ? (desiredLocalPosition.x - before) / dragged : 0.0f;  // the share the edge let through
    desiredLocalPosition.x = std::clamp(desiredLocalPosition.x + input.GetAxis("Horizontal") * keySpeed * dt, -halfWidth, halfWidth);

    glm::vec3 local = transform().localPosition();
    local.x += headStart * std::clamp(kept, 0.0f, 1.0f);
    const glm::vec3 target(desiredLocalPosition.x, local.y, local.z);
    transform().SetLocalPosition(local + (target - local) * ApproachShare(xMultiplier, dt));
}

void PlayerControl::Describe(Fields& f) {
    f.Add("mobileSpeed", &PlayerControl::mobileSpeed)
        .Doc("touch: track metres the offset moves per screen width dragged")
        .Add("pcSpeed", &PlayerControl::pcSpeed)
        .Doc("mouse: track metres the offset moves per screen width dragged")
        .Add("keySpeed", &PlayerControl::keySpeed)
        .Doc("arrow keys and A/D: track metres per second of game time")
        .Range(0, 1e6)
        .Add("xMultiplier", &PlayerControl::xMultiplier)
        .Doc("glide rate, per second of game time: a gap shrinks to e^-xMultiplier of itself in a second")
        .Range(0, 1e6)
        .Show("desiredLocalPosition", &PlayerControl::desiredLocalPosition)
        .Doc("the steered offset; its x stays within half the track's width");
}
