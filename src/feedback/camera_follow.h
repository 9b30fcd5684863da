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
    Ref<Transform> target;
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    float speed = 5.0f;
    float speedRotation = 5.0f;
    float jumpDistance = 6.0f;
    Ref<TrackFollower> track;
    Ref<Camera> view;
    Ref<Transform> body;
    float lookAhead = 12.0f;
    float lookTilt = 1.0f;
    float frameHalfWidth = 5.4f;
    float bodyHalfWidth = 0.6f;
    float bodyReach = 0.3f;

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
