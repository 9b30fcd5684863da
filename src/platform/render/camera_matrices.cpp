/*
 * Builds view and projection matrices from a camera's pose and lens, and finds the horizon's
 * screen height from such a pair. HorizonHeight recovers the forward direction by inverting the
 * view, so it relies on the z flip that View applies.
 */
#include "platform/render/camera_matrices.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 CameraMatrices::View(const glm::vec3& position, const glm::quat& rotation) {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The flip comes after the inverse, in camera space: a point 5 ahead of the camera ends at z =
    // -5.
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(cameraToWorld);
}

glm::quat CameraMatrices::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    return glm::quatLookAtLH(glm::normalize(forward), up);
}

glm::mat4 CameraMatrices::Projection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspective(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

float CameraMatrices::HorizonHeight(const glm::mat4& view, const glm::mat4& projection) {
    // GL views look down -z; the camera's forward laid flat points at the horizon, and a
    // direction (w = 0) projects to its vanishing point.
    const glm::vec3 forward = glm::vec3(glm::inverse(view) * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
    const glm::vec3 flat{forward.x, 0.0f, forward.z};
    // Too short to normalize when the view is vertical.
    if (glm::length(flat) < 1e-4f) return -1.0f;
    const glm::vec4 clip = projection * view * glm::vec4(glm::normalize(flat), 0.0f);
    if (clip.w <= 1e-6f) return -1.0f;
    return glm::clamp(clip.y / clip.w, -1.0f, 1.0f);
}
