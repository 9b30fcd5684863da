#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"
#include "platform/ref.h"

// Eases the camera towards its target plus a fixed (unrotated) offset. When the target jumps
// (a reset puts the runner back at the start of a new level), the camera glides to it over
// `glideSeconds`, lifted over the runner, starting and ending at rest.
class CameraFollow : public Component {
public:
    Ref<Transform> target;  // the transform followed
    // World metres from the target to the camera's goal, not turned with the target.
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    float speed = 5.0f;  // share of the gap to the goal closed per second (capped at all of it per frame)
    // Share of the turn towards the target's facing made per second, capped per frame.
    float speedRotation = 5.0f;
    // A move of the target longer than this within one frame is a jump, not a run.
    float jumpDistance = 6.0f;
    float glideSeconds = 1.0f;  // how long a glide after a jump takes
    // How high the glide lifts the camera, per unit of its length, and at most.
    float glideLift = 0.2f;
    float glideMaxLift = 12.0f;

    void LateUpdate() override;
    bool Gliding() const { return glideElapsed_ >= 0.0f; }

    static void Describe(Fields& f);

private:
    void Glide(float dt, const glm::vec3& goal);

    bool seenTarget_ = false;
    glm::vec3 lastTarget_{0.0f};
    float glideElapsed_ = -1.0f;  // below 0: not gliding
    glm::vec3 glideFrom_{0.0f};
    glm::quat glideFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float glideHeight_ = 0.0f;
    float restHeight_ = 0.0f;  // of the goal above what the camera looks at
    float restReach_ = 0.0f;   // and how far from it across the ground
};
