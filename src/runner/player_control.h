#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "runner/player_state.h"

// Steering: the horizontal drag moves the runner's sideways offset, kept within half the
// track's width, and the steered object glides toward it. A drag is measured as a share of the
// screen's width, so it steers the same on every screen, and its gain does not follow the time
// scale, so a hit-stop never shortens a drag. The glide eases by the game time that passed, not
// by frames, so the same drag gives the same path at any frame rate. The arrow keys and A/D move
// the offset at a steady pace. A drag that begins on an interface control does not steer.
class PlayerControl : public Component {
public:
    float mobileSpeed = 20.0f;
    float pcSpeed = 20.0f;
    float keySpeed = 12.5f;
    float xMultiplier = 10.0f;

    void Init(const PlayerState* state) { _state = state; }
    void Reset();
    void Reset2();
    void Update() override;

    glm::vec3 desiredLocal() const { return desiredLocalPosition; }

    static void Describe(Fields& f);

private:
    glm::vec3 desiredLocalPosition{0.0f};
    const PlayerState* _state = nullptr;
    bool dragOnInterface_ = false;  // the held press began over an interface element
};
