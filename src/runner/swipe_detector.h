/*
 * Keeps a swipe's two end points together with the threshold they are measured against. Update
 * sets the threshold before DetectSwipe reads it; until the first Update it is 0.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/event_list.h"
#include "platform/scene/singleton.h"
#include "runner/swipe_direction.h"

// Recognises swipes from the mouse or the first touch and announces each one.
class SwipeDetector : public SceneSingleton<SwipeDetector> {
public:
    EventList swipeEvent;
    float distanceForSwipe = 0.15f;
    bool detectSwipeAfterRelease = false;

    void Update() override;

    void DetectSwipe();
    bool SwipeDistanceCheckMet() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;
    bool IsVerticalSwipe() const;

    static void Describe(Fields& f);

private:
    // Where the current swipe is measured from, not where the finger lifted.
    glm::vec2 fingerUp{0.0f};
    glm::vec2 fingerDown{0.0f};
    float _minDistanceForSwipe = 0.0f;
};
