#include "feedback/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/field_codecs.h"
#include "platform/time.h"

void CameraFollow::LateUpdate() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    const glm::vec3 targetPosition = target->position();
    const glm::vec3 goal = targetPosition + offset;
    if (seenTarget_ && glm::distance(targetPosition, lastTarget_) > jumpDistance) {
        glideElapsed_ = 0.0f;
        glideFrom_ = t.position();
        glideFromRotation_ = t.rotation();
        glideHeight_ = std::min(glm::distance(glideFrom_, goal) * glideLift, glideMaxLift);
        // What the camera looks at: the object the target rides on (the runner under its anchor).
        const Transform* parent = target->parent();
        const glm::vec3 rest = goal - (parent ? parent->position() : targetPosition);
        restHeight_ = rest.y;
        restReach_ = glm::length(glm::vec2(rest.x, rest.z));
    }
    seenTarget_ = true;
    lastTarget_ = targetPosition;
    if (Gliding()) {
        Glide(dt, goal);
        return;
    }
    const float move = std::clamp(dt * speed, 0.0f, 1.0f);
    const float turn = std::clamp(dt * speedRotation, 0.0f, 1.0f);
    t.SetPosition(t.position() + (goal - t.position()) * move);
    t.SetRotation(glm::slerp(t.rotation(), target->rotation(), turn));
}

namespace {
float SmoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
}  // namespace

// The camera rises first, travels at height and comes down onto the goal last, so it passes over
// the runner high up and the runner comes into view from afar, never bigger than at rest. Each
// part starts and ends at rest, so the ordinary follow takes over without a jolt; the goal is
// read live, in case the target moves meanwhile.
void CameraFollow::Glide(float dt, const glm::vec3& goal) {
    glideElapsed_ += dt;
    const float u = glideSeconds > 0.0f ? std::clamp(glideElapsed_ / glideSeconds, 0.0f, 1.0f) : 1.0f;
    const float along = SmoothStep(u / 0.7f);
    const float lift = glideHeight_ * (SmoothStep(u / 0.3f) - SmoothStep((u - 0.55f) / 0.45f));
    // Lifted, it looks down further, at what it looks at from the goal, so the runner comes into
    // view where it rests on the screen rather than up from the bottom edge.
    const float pitch = restReach_ > 0.01f ? std::atan2(restHeight_ + lift, restReach_) - std::atan2(restHeight_, restReach_) : 0.0f;
    Transform& t = transform();
    t.SetPosition(glideFrom_ + (goal - glideFrom_) * along + glm::vec3(0.0f, lift, 0.0f));
    t.SetRotation(glm::slerp(glideFromRotation_, target->rotation(), along) * glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f)));
    if (u >= 1.0f) glideElapsed_ = -1.0f;
}

void CameraFollow::Describe(Fields& f) {
    f.Add("target", &CameraFollow::target)
        .Doc("the transform followed")
        .Add("offset", &CameraFollow::offset)
        .Doc("world metres from the target to the camera's goal, not turned with the target")
        .Add("speed", &CameraFollow::speed)
        .Doc("share of the gap to the goal closed per second (capped at all of it per frame)")
        .Range(0, 1e6)
        .Add("speedRotation", &CameraFollow::speedRotation)
        .Doc("share of the turn towards the target's facing made per second, capped per frame")
        .Range(0, 1e6)
        .Add("jumpDistance", &CameraFollow::jumpDistance)
        .Doc("metres the target may move in one frame before the move counts as a jump to glide over")
        .Range(0, 1e6)
        .Add("glideSeconds", &CameraFollow::glideSeconds)
        .Doc("seconds a glide after a jump takes")
        .Range(0.001, 1e6)
        .Add("glideLift", &CameraFollow::glideLift)
        .Doc("metres the glide rises per metre of its length")
        .Range(0, 1e6)
        .Add("glideMaxLift", &CameraFollow::glideMaxLift)
        .Doc("metres the glide rises at most")
        .Range(0, 1e6);
}
