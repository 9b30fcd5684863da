#pragma once
#include "platform/scene/component.h"

// Moves its object endlessly along a figure-eight (a stretched lemniscate) in its parent's
// plane: the hint to drag a finger from side to side. It follows the scaled game clock, so
// slow motion slows it and it stays in phase when hidden and shown again.
class TutorialMovement : public Component {
public:
    float radiusX = 2.0f;
    float radiusY = 2.0f;
    float speed = 2.0f;

    void Update() override;

    static void Describe(Fields& f);
};
