#pragma once
#include "platform/scene/component.h"

// Moves its object endlessly along a figure-eight (a stretched lemniscate) in its parent's
// plane: the hint to drag a finger from side to side. It follows the scaled game clock, so
// slow motion slows it and it stays in phase when hidden and shown again.
class TutorialMovement : public Component {
public:
    // Half the width of the figure.
    float radiusX = 2.0f;
    // The figure reaches about 0.354 x radiusY above and below its centre.
    float radiusY = 2.0f;
    // Radians of the path parameter per second; one figure takes 2 pi / speed seconds.
    float speed = 2.0f;

    void Update() override;

    static void Describe(Fields& f);
};
