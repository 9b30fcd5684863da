#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Camera;
class TrackFollower;

// Eases the camera towards its target plus a fixed (unrotated) offset. With `track` set it frames
// the runner's road instead of copying the target's pose: turned towards the road `lookAhead`
// metres on and tilted up its rises (not with the runner's own pitch, which lags a slope's end), and pulled back along its line of sight until the road's
// whole width shows at the runner's depth on any screen shape, from the first frame on. A target
// that jumps (a reset puts the runner back at the start) is met at once: the camera cuts there
// rather than sweeping.
class CameraFollow : public Component {
public:
    Ref<Transform> target;  // the transform followed
    // World metres from the target to the camera's goal, not turned with the target.
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    // Ease rates per second of game time, the same curve at any frame rate: a gap to the goal
    // (or the turn towards the road ahead) shrinks to e^-rate of itself in a second.
    float speed = 5.0f;
    float speedRotation = 5.0f;
    // A move of the target longer than this within one frame is a jump, not a run.
    float jumpDistance = 6.0f;
    Ref<TrackFollower> track;  // the road's follower the target rides on; empty: plain follow
    Ref<Camera> view;          // the camera whose view is fitted to the road
    Ref<Transform> body;       // the runner's scaled object, whose size widens the frame
    float lookAhead = 12.0f;   // metres along the road the camera turns towards
    // Share of the road's rise up to that point the camera tilts up with, to see the row on top
    // (a drop leaves it level: what lies below comes lower into the picture by itself).
    float lookTilt = 1.0f;
    float frameHalfWidth = 5.4f;  // metres either side of the road's middle kept in view at the runner
    float bodyHalfWidth = 0.6f;   // metres more per unit of the body's scale (the runner at the kerb)
    float bodyReach = 0.3f;       // share pulled back per unit of the body's scale above 1

    void LateUpdate() override;
    // Where the camera settles for the target's present pose.
    void Goal(glm::vec3& position, glm::quat& rotation) const;
    // How far the camera is pulled back from the target's pose: 1 when the road already fits.
    float Reach() const;

    static void Describe(Fields& f);

private:
    // The target's pose in the frame of the road's follower that carries it.
    void Rest(const TrackFollower& road, glm::vec3& from, glm::quat& look) const;

    bool seenTarget_ = false;
    glm::vec3 lastTarget_{0.0f};
};
