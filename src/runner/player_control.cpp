/*
 * Turns a horizontal drag into a sideways offset and eases the object's local x toward it. Update
 * works in a fixed order: it notes a new press, adds this frame's drag to the offset, remembers
 * the pointer, then limits the offset to the track and closes part of the gap. Both resets re-base
 * the offset and the pointer together, so an old drag is not carried over.
 */
#include "runner/player_control.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/field_codecs.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/ui_helper.h"
#include "runner/player.h"

namespace {
glm::vec3 MousePosition() {
    glm::vec2 p = Input::mousePosition();
    return glm::vec3(p, 0.0f);
}

// On a 540 pixel wide screen, 54 pixels become 108 units. A width of zero gives no drag instead of
// a division by zero.
float PixelsToReference(float pixels) {
    int width = Input::screenSize().x;
    return width > 0 ? pixels * PlayerControl::kReferenceWidth / static_cast<float>(width) : 0.0f;
}
}  // namespace

void PlayerControl::Reset() {
    transform().SetLocalPosition(glm::vec3(0.0f));
    desiredLocalPosition = transform().localPosition();
    lastPosition = MousePosition();
}

void PlayerControl::Reset2() {
    desiredLocalPosition = transform().localPosition();
    lastPosition = MousePosition();
}

void PlayerControl::Update() {
    if (!_state || *_state != PlayerState::Alive) return;
    if (Time::timeScale() <= 0.0f) return;  // paused: a drag then belongs to the open panel
    const float fixedStep = Time::fixedDeltaTime();
    if (Input::anyKeyDown()) {
        // Re-basing on the press makes the first mouse delta zero; otherwise the offset would jump
        // by the distance from the last held position.
        lastPosition = MousePosition();
        dragOnInterface_ = UIHelper::IsOverUI();
    }

    if (dragOnInterface_) {
        // Held on a control (the gear, a button): the press belongs to the interface.
    } else if (Input::touchCount() > 0) {
        // With the default gain, 108 units move the offset by 108 x 0.02 x 3 = 6.48.
        desiredLocalPosition.x += PixelsToReference(Input::GetTouch(0).deltaPosition.x) * kDragStep * mobileSpeed;
    } else if (Input::anyKey()) {
        desiredLocalPosition.x += PixelsToReference(Input::mousePosition().x - lastPosition.x) * kDragStep * pcSpeed;
    }

    if (Input::anyKey()) {
        lastPosition = MousePosition();
    } else {
        dragOnInterface_ = false;
        transform().SetLocalRotation(glm::slerp(transform().localRotation(), glm::quat(1, 0, 0, 0), fixedStep * 4.0f));
    }

    // Before the first piece is attached there is no track to measure.
    const TrackFollower* follower = Player::Instance().playerFollower.TryGet();
    if (!follower || !follower->spline) return;
    float width = follower->spline->Project(transform().position(), 0.0, 1.0).size;
    // The stored offset itself is limited, so a drag past the edge is not banked and a drag back
    // takes effect at once.
    desiredLocalPosition.x = std::clamp(desiredLocalPosition.x, -0.5f * width, 0.5f * width);

    glm::vec3 local = transform().localPosition();
    glm::vec3 target(desiredLocalPosition.x, local.y, local.z);
    // A multiplier of 5 and a step of 0.02 s close a tenth of the gap; the cap at 1 prevents
    // overshoot.
    float t = std::clamp(xMultiplier * fixedStep, 0.0f, 1.0f);
    transform().SetLocalPosition(local + (target - local) * t);
}

void PlayerControl::Describe(Fields& f) {
    f.Add("mobileSpeed", &PlayerControl::mobileSpeed)
        .Doc("drag gain on touch: track metres per reference unit of drag, per 0.02 s")
        .Add("pcSpeed", &PlayerControl::pcSpeed)
        .Doc("drag gain with a mouse: track metres per reference unit of drag, per 0.02 s")
        .Add("xMultiplier", &PlayerControl::xMultiplier)
        .Doc("share of the gap to the steered offset closed per second, capped per step")
        .Range(0, 1e6)
        .Show("desiredLocalPosition", &PlayerControl::desiredLocalPosition)
        .Doc("the steered offset; its x stays within half the track's width");
}
