/*
 * Computes the position afresh from the game time on every update, with no state carried between
 * frames.
 */
#include "ui/tutorial_movement.h"

#include <cmath>

#include "platform/core/field_codecs.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/ui/ui_position.h"

void TutorialMovement::Update() {
    double u = Time::time() * speed;
    // The divisor stays between 2 and 4, so it cannot reach zero. At u = 0 the scale is 1 and the
    // object is at (radiusX, 0); at u = pi / 2 it is 0.5 and the path crosses the centre.
    double s = 2.0 / (3.0 - std::cos(2.0 * u));
    // On the interface the local position is the anchored position.
    UiPosition::Set(transform(), glm::vec3(static_cast<float>(radiusX * s * std::cos(u)),
                                           static_cast<float>(radiusY * s * std::sin(2.0 * u) * 0.5), 0.0f));
}

void TutorialMovement::Describe(Fields& f) {
    f.Add("radiusX", &TutorialMovement::radiusX)
        .Doc("half the width of the figure")
        .Add("radiusY", &TutorialMovement::radiusY)
        .Doc("the figure reaches about 0.354 x radiusY above and below its centre")
        .Add("speed", &TutorialMovement::speed)
        .Doc("radians of the path parameter per second; one figure takes 2 pi / speed seconds");
}
