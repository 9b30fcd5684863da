#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "runner/player_state.h"

// Steering: the horizontal drag moves the runner's sideways offset, kept within half the
// track's width, and the steered object glides toward it. Drags are measured in reference
// units (the screen's width counts as 1080) so a finger's share of the screen steers the
// same on every screen, and their gain does not follow the time scale so a hit-stop never
// shortens a drag. A drag that begins on an interface control does not steer.
class PlayerControl : public Component {
public:
    float mobileSpeed = 3.0f;  // drag gain on touch: track metres per reference unit of drag, per 0.02 s
    float pcSpeed = 2.0f;  // drag gain with a mouse: track metres per reference unit of drag, per 0.02 s
    float xMultiplier = 5.0f;  // share of the gap to the steered offset closed per second, capped per step

    void Init(const PlayerState* state) { _state = state; }
    void Reset();
    void Reset2();
    void Update() override;

    glm::vec3 desiredLocal() const { return desiredLocalPosition; }

    static constexpr float kReferenceWidth = 1080.0f;  // reference units across the screen
    static constexpr float kDragStep = 0.02f;          // seconds; the drag gain's time base

    static void Describe(Fields& f);

private:
    glm::vec3 lastPosition{0.0f};
    glm::vec3 desiredLocalPosition{0.0f};  // the steered offset; its x stays within half the track's width
    const PlayerState* _state = nullptr;
    bool dragOnInterface_ = false;  // the held press began over an interface element
};
