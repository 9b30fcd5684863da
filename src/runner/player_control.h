#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "runner/player_state.h"

// Steering: the horizontal drag moves the runner's sideways offset, kept within half the
// track's width, and the steered object glides toward it.
class PlayerControl : public Component {
public:
    float mobileSpeed = 3.0f;
    float pcSpeed = 2.0f;
    float xMultiplier = 5.0f;

    void Init(const PlayerState* state) { _state = state; }
    void Reset();
    void Reset2();
    void Update() override;

    glm::vec3 desiredLocal() const { return desiredLocalPosition; }

    static void Describe(Fields& f);

private:
    glm::vec3 lastPosition{0.0f};
    glm::vec3 desiredLocalPosition{0.0f};
    const PlayerState* _state = nullptr;
};
