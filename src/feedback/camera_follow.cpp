/*
 * Each late update works out a resting pose and eases the camera towards it, or cuts there when
 * the target has jumped. Without a road that pose is the target's own plus the offset. With one,
 * Rest expresses the target's pose in the axes of the road's follower, Reach stretches the
 * position until the road fits the view, and Heading turns the result towards a point further
 * along the spline. The target position kept from the previous frame is what reveals a jump.
 */
#include "feedback/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/approach.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/time.h"

namespace {
// Facing `direction`: its turn about the vertical whole, and `tilt` of its rise; a fall leaves it
// level, since what lies below comes lower into the picture by itself.
glm::quat Heading(glm::vec3 direction, float tilt) {
    const float flat = glm::length(glm::vec2(direction.x, direction.z));
    // A direction straight up or down has no horizontal part to face, so no turn is made rather
    // than one taken from a near-zero vector.
    if (flat < 1e-4f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat yaw = glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.0f, 1.0f, 0.0f));
    // A positive turn about x tips the view down, hence the minus. Direction (0, 3, 4) with tilt 1
    // looks up by about 36.9 degrees, and tilt 0.5 halves that.
    return yaw * glm::angleAxis(-std::atan2(std::max(direction.y, 0.0f), flat) * tilt, glm::vec3(1.0f, 0.0f, 0.0f));
}
}  // namespace

void CameraFollow::LateUpdate() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    const glm::vec3 targetPosition = target->position();
    glm::vec3 goal;
    glm::quat facing;
    Goal(goal, facing);
    // Before the first frame lastTarget_ is just the zero vector, so a distance from it must not
    // count as a jump.
    const bool jumped = seenTarget_ && glm::distance(targetPosition, lastTarget_) > jumpDistance;
    // Framing the road, the first picture is already the resting one.
    const bool first = !seenTarget_ && track;
    seenTarget_ = true;
    // Stored before the early return, so one jump causes one cut and the next frame measures from
    // the new place.
    lastTarget_ = targetPosition;
    if (jumped || first) {
        t.SetPositionAndRotation(goal, facing);
        return;
    }
    // Shares of the gap still left, taken separately so that place and turn can ease at different
    // rates.
    const float move = ApproachShare(speed, dt);
    const float turn = ApproachShare(speedRotation, dt);
    t.SetPosition(t.position() + (goal - t.position()) * move);
    t.SetRotation(glm::slerp(t.rotation(), facing, turn));
}

// Undoes the follower's rotation but not its scale, so lengths stay in world metres. A target 2
// metres along the follower's own x axis gives from = (2, 0, 0) whichever way the road runs.
void CameraFollow::Rest(const TrackFollower& road, glm::vec3& from, glm::quat& look) const {
    const Transform& base = road.transform();
    const glm::quat toBase = glm::inverse(base.rotation());
    from = toBase * (target->position() - base.position());
    look = toBase * target->rotation();
}

float CameraFollow::Reach() const {
    const Camera* camera = view.TryGet();
    const TrackFollower* road = track.TryGet();
    if (!camera || !road) return 1.0f;
    glm::vec3 from;
    glm::quat look;
    Rest(*road, from, look);
    const glm::vec3 forward = look * glm::vec3(0.0f, 0.0f, 1.0f);
    // Distance to the follower's origin measured along the line of sight: from = (0, 6, -8) with a
    // level look gives 8.
    const float depth = glm::dot(-from, forward);
    // This holds a tangent, not an angle; the aspect turns the vertical one into the horizontal
    // one. A 60 degree view at aspect 0.5 gives 0.577 * 0.5, about 0.289.
    const float halfAngle = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
    // With the runner level with the lens or behind it, or with no view width, no distance can be
    // fitted; returning here also keeps the divisions below from zero.
    if (depth <= 0.0f || halfAngle <= 0.0f) return 1.0f;
    const float scale = body ? body->lossyScale().x : 1.0f;
    // At scale 1 the defaults give 5.4 + 0.6 = 6 metres. With tangent 0.289 and depth 8 the reach
    // is 6 / 0.289 / 8, about 2.6.
    const float half = frameHalfWidth + bodyHalfWidth * scale;
    // A bigger runner is seen from further, so the road ahead shows over its shoulders.
    return std::max({1.0f, half / halfAngle / depth, 1.0f + bodyReach * std::max(scale - 1.0f, 0.0f)});
}

void CameraFollow::Goal(glm::vec3& position, glm::quat& rotation) const {
    const TrackFollower* road = track.TryGet();
    if (!road) {
        position = target->position() + offset;
        rotation = target->rotation();
        return;
    }
    // The target's pose as the road's follower carries it, turned level to the road ahead.
    const Transform& base = road->transform();
    glm::vec3 from;
    glm::quat look;
    Rest(*road, from, look);
    // Without a spline, the point looked at lies straight ahead of the follower.
    glm::vec3 ahead = base.position() + base.forward() * lookAhead;
    if (const TrackSpline* spline = road->spline.TryGet()) {
        const double at = spline->Travel(road->percent, lookAhead);
        const SplineSample sample = spline->Evaluate(at);
        // Where the spline ends before lookAhead is used up, the missing metres continue straight
        // from its end: with 7 of 12 metres left, the point lies 5 metres beyond. The max below
        // drops a negative remainder.
        const float left = lookAhead - spline->CalculateLength(road->percent, at);
        ahead = sample.position + sample.forward() * std::max(left, 0.0f);
    }
    const glm::quat heading = Heading(ahead - base.position(), lookTilt);
    // Reach scales the position but not the look, so the camera backs away from the follower
    // without changing its angle. The offset is added afterwards, in world axes and unscaled.
    position = base.position() + heading * (from * Reach()) + offset;
    rotation = heading * look;
}

void CameraFollow::Describe(Fields& f) {
    f.Add("target", &CameraFollow::target)
        .Doc("the transform followed")
        .Set()
        .Add("offset", &CameraFollow::offset)
        .Doc("world metres from the target to the camera's goal, not turned with the target")
        .Add("speed", &CameraFollow::speed)
        .Doc("ease rate per second of game time: a gap to the goal shrinks to e^-speed of itself in a second")
        .Range(0, 1e6)
        .Add("speedRotation", &CameraFollow::speedRotation)
        .Doc("ease rate per second of game time of the turn towards the road ahead")
        .Range(0, 1e6)
        .Add("jumpDistance", &CameraFollow::jumpDistance)
        .Doc("metres the target may move in one frame before the move counts as a jump, met at once")
        .Range(0, 1e6)
        .Add("track", &CameraFollow::track)
        .Doc("the road's follower the target rides on; empty: the target's pose is copied")
        .Add("view", &CameraFollow::view)
        .Doc("the camera whose view is fitted to the road's width")
        .Add("body", &CameraFollow::body)
        .Doc("the runner's scaled object, whose size widens the frame")
        .Add("lookAhead", &CameraFollow::lookAhead)
        .Doc("metres along the road the camera turns towards")
        .Range(0, 1e6)
        .Add("lookTilt", &CameraFollow::lookTilt)
        .Doc("share of the road's rise up to that point the camera tilts up with, to see the row on top (a drop leaves it level)")
        .Range(0, 1)
        .Add("frameHalfWidth", &CameraFollow::frameHalfWidth)
        .Doc("metres either side of the road's middle kept in view at the runner's depth")
        .Range(0, 1e6)
        .Add("bodyHalfWidth", &CameraFollow::bodyHalfWidth)
        .Doc("metres more per unit of the body's scale (the runner at the kerb)")
        .Range(0, 1e6)
        .Add("bodyReach", &CameraFollow::bodyReach)
        .Doc("share the camera is pulled back per unit of the body's scale above 1")
        .Range(0, 1e6)
        .ShowValue<CameraFollow>("reach", [](const CameraFollow& c) { return c.Reach(); })
        .Doc("how far the camera is pulled back to fit the road, 1: not at all");
}
