#include "feedback/camera_follow.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/time.h"

void CameraFollow::LateUpdate() {
    float dt = Time::deltaTime();
    Transform& t = transform();
    float move = std::clamp(dt * speed, 0.0f, 1.0f);
    float turn = std::clamp(dt * speedRotation, 0.0f, 1.0f);
    glm::vec3 goal = target->position() + offset;
    t.SetPosition(t.position() + (goal - t.position()) * move);
    t.SetRotation(glm::slerp(t.rotation(), target->rotation(), turn));
}

void CameraFollow::Describe(Fields& f) {
    f.Add("target", &CameraFollow::target)
        .Add("offset", &CameraFollow::offset)
        .Add("speed", &CameraFollow::speed)
        .Add("speedRotation", &CameraFollow::speedRotation);
}
