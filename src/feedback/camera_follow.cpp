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
        .Doc("the transform followed")
        .Add("offset", &CameraFollow::offset)
        .Doc("world metres from the target to the camera's goal, not turned with the target")
        .Add("speed", &CameraFollow::speed)
        .Doc("share of the gap to the goal closed per second (capped at all of it per frame)")
        .Range(0, 1e6)
        .Add("speedRotation", &CameraFollow::speedRotation)
        .Doc("share of the turn towards the target's facing made per second, capped per frame")
        .Range(0, 1e6);
}
