/*
 * Turns mouse drags and the first touch into four-way swipe announcements. Update refreshes the
 * threshold, keeps fingerUp as the swipe's origin and fingerDown as its latest point, then lets
 * DetectSwipe compare the two and call swipeEvent. With detectSwipeAfterRelease false, one long
 * drag can announce several swipes.
 */
#include "runner/swipe_detector.h"

#include <cmath>

#include "platform/scene/event_list_codec.h"
#include "platform/scene/input.h"

void SwipeDetector::Update() {
    // Recomputed each frame so that a change of screen size is followed. At the default share of
    // 0.15 a screen 1080 wide gives 162, and vertical movement is held to the same width-based
    // threshold.
    _minDistanceForSwipe = distanceForSwipe * static_cast<float>(Input::screenSize().x);
    if (!Input::isMobilePlatform()) {
        if (Input::anyKeyDown()) fingerUp = fingerDown = Input::GetMouseButtonDown(0) ? Input::State().mouseDownPosition() : Input::mousePosition();
        if (!detectSwipeAfterRelease && Input::anyKey()) {
            fingerDown = Input::mousePosition();
            DetectSwipe();
        }
        if (Input::GetMouseButtonUp(0)) {
            fingerDown = Input::mousePosition();
            DetectSwipe();
        }
        return;
    }
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    // A swipe is measured from where the finger came down, also when it moved in that frame.
    if (touch.phase == TouchPhase::Began) fingerUp = fingerDown = touch.pressPosition;
    const bool moved = touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Began && touch.deltaPosition != glm::vec2(0.0f));
    if (!detectSwipeAfterRelease && moved) {
        fingerDown = touch.position;
        DetectSwipe();
    }
    if (touch.phase == TouchPhase::Ended) {
        fingerDown = touch.position;
        DetectSwipe();
    }
}

float SwipeDetector::VerticalMovementDistance() const { return std::abs(fingerDown.y - fingerUp.y); }
float SwipeDetector::HorizontalMovementDistance() const { return std::abs(fingerDown.x - fingerUp.x); }
bool SwipeDetector::IsVerticalSwipe() const { return VerticalMovementDistance() > HorizontalMovementDistance(); }

bool SwipeDetector::SwipeDistanceCheckMet() const {
    return VerticalMovementDistance() > _minDistanceForSwipe || HorizontalMovementDistance() > _minDistanceForSwipe;
}

void SwipeDetector::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) return;
    SwipeDirection direction;
    // From (100, 100) to (130, 300) the vertical 200 beats the horizontal 30 and the difference is
    // positive, so the swipe is Up. A tie counts as horizontal.
    if (IsVerticalSwipe()) direction = fingerDown.y - fingerUp.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else direction = fingerDown.x - fingerUp.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    swipeEvent.InvokeWith(nlohmann::json::array({static_cast<int>(direction)}));
    // The end becomes the next origin: releasing here announces nothing more, and a further swipe
    // has to cover the whole threshold again.
    fingerUp = fingerDown;
}

void SwipeDetector::Describe(Fields& f) {
    f.Add("swipeEvent", &SwipeDetector::swipeEvent)
        .Doc("each call receives the direction")
        .Add("distanceForSwipe", &SwipeDetector::distanceForSwipe)
        .Doc("the shortest swipe, a share of the screen's width")
        .Range(0, 1e6)
        .Add("detectSwipeAfterRelease", &SwipeDetector::detectSwipeAfterRelease)
        .Doc("true: a swipe counts on release; false: as soon as the finger has moved far enough");
}
