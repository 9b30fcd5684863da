#pragma once
// The engine's camera conventions turned into GL matrices. The world is left-handed: +x right,
// +y up, +z forward, and a camera with identity rotation looks along +z. GL looks down -z, so
// the view matrix flips z; glm::perspective is used as it is.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class CameraMatrices {
public:
    static glm::mat4 View(const glm::vec3& position, const glm::quat& rotation);
    // The rotation that turns +z to `forward`, keeping +y as close to `up` as it can.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    static glm::mat4 Projection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // Where the horizon crosses the screen's vertical centre line, in normalized device y
    // (-1 bottom, 1 top, clamped); -1 when the camera looks straight up or down.
    static float HorizonHeight(const glm::mat4& view, const glm::mat4& projection);
};
