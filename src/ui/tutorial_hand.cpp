/*
 * Shows a swipe by aiming a tween from a world point, mapped onto the canvas, to a second point
 * `distance` units away. Start must run while the object is still active, since it looks up the
 * singleton before hiding it. After that AnimateHandPosition and Stop switch the object on and
 * off, and they share the one tween player.
 */
#include "ui/tutorial_hand.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/ui_helper.h"

namespace {
// Unit vectors with y pointing up. The throw is reached only by a value outside the enum, such as
// one cast from a number.
glm::vec2 ScreenDirection(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up: return {0.0f, 1.0f};
        case SwipeDirection::Down: return {0.0f, -1.0f};
        case SwipeDirection::Right: return {1.0f, 0.0f};
        case SwipeDirection::Left: return {-1.0f, 0.0f};
    }
    throw std::invalid_argument("direction");
}
}  // namespace

void TutorialHand::Start() {
    Instance();  // found while the hand is still active, and kept once it hides
    gameObject().SetActive(false);
}

void TutorialHand::AnimateHandPosition(glm::vec3 position, SwipeDirection direction) {
    RectTransform* own = GetComponent<RectTransform>();
    // Checked before the hand is activated, so a badly set up hand stays as it was. If both are
    // missing, the message names the RectTransform.
    if (!own || !canvasRect) {
        Log::Error(gameObject().Path() + ": TutorialHand lacks " + (own ? "its canvasRect" : "a RectTransform on its own object") +
                   "; the hand is not shown");
        return;
    }
    gameObject().SetActive(true);
    glm::vec2 start(UIHelper::ConvertWorldPositionToUIPosition(position, *canvasRect));
    // The start is aimed before the direction is checked: a bad one leaves the hand shown there.
    positionTween->SetFirst(glm::vec4(start, 0.0f, 0.0f), positionTween->FirstEnd());
    // From a start of (10, 20) with a distance of 5, a swipe to the right ends at (15, 20) and a
    // swipe down at (10, 15).
    glm::vec2 end = start + ScreenDirection(direction) * distance;
    positionTween->SetFirst(glm::vec4(start, 0.0f, 0.0f), glm::vec4(end, 0.0f, 0.0f));
    positionTween->PlayForward();
    own->SetAnchoredPosition(start + offset);
}

void TutorialHand::Stop() {
    gameObject().SetActive(false);
    // AnimateHandPosition plays forward without rewinding, so the tween is put back to its start
    // here for the next showing.
    positionTween->PutAtTime(0.0f);
    positionTween->Stop();
}

void TutorialHand::Describe(Fields& f) {
    f.Add("offset", &TutorialHand::offset)
        .Doc("interface units added to the placement, e.g. to put the fingertip on the point")
        .Add("canvasRect", &TutorialHand::canvasRect)
        .Doc("the canvas world points are mapped onto")
        .Add("positionTween", &TutorialHand::positionTween)
        .Doc("its first tween is aimed anew by each AnimateHandPosition")
        .Add("distance", &TutorialHand::distance)
        .Doc("interface units of the shown swipe");
}

void TutorialHand::Methods(MethodTable& m) { m.Add("Stop", &TutorialHand::Stop); }
