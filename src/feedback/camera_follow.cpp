#include "feedback/camera_follow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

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

// Smoothstep on the way, so the speed rises from zero and falls back to zero at the goal, where
// the ordinary follow takes over without a jolt; the goal is read live, in case the target moves.
void CameraFollow::Glide(float dt, const glm::vec3& goal) {
    glideElapsed_ += dt;
    const float u = glideSeconds > 0.0f ? std::clamp(glideElapsed_ / glideSeconds, 0.0f, 1.0f) : 1.0f;
    const float s = u * u * (3.0f - 2.0f * u);
    const glm::vec3 arch(0.0f, glideHeight_ * std::sin(glm::pi<float>() * s), 0.0f);
    Transform& t = transform();
    t.SetPosition(glideFrom_ + (goal - glideFrom_) * s + arch);
    t.SetRotation(glm::slerp(glideFromRotation_, target->rotation(), s));
    if (u >= 1.0f) glideElapsed_ = -1.0f;
}

void CameraFollow::Describe(Fields& f) {
    f.Add("target", &CameraFollow::target)
        .Add("offset", &CameraFollow::offset)
        .Add("speed", &CameraFollow::speed)
        .Add("speedRotation", &CameraFollow::speedRotation)
        .Add("jumpDistance", &CameraFollow::jumpDistance)
        .Add("glideSeconds", &CameraFollow::glideSeconds)
        .Add("glideLift", &CameraFollow::glideLift)
        .Add("glideMaxLift", &CameraFollow::glideMaxLift);
}
