/*
 * Checks the camera's projection, view and look rotation by sending known world points through
 * them and seeing where they land on screen. The convention it pins down is left-handed: x to the
 * right, y up and z ahead, with depth growing with distance. One projection is shared by the
 * tests, and ToNdc does the divide by w that turns clip coordinates into screen ones. The last
 * test covers the horizon height derived from the view and projection.
 */
#include "platform/render/camera_matrices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Meant for points in front of the camera: behind it w is negative, and the divide would mirror
// the point back onto the screen.
glm::vec3 ToNdc(const glm::mat4& viewProjection, const glm::vec3& world) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

const glm::mat4 kProjection = CameraMatrices::Projection(60.0f, 9.0f / 16.0f, 0.1f, 100.0f);

TEST(CameraMatricesTest, IdentityCameraSeesRightUpAndForwardUnmirrored) {
    const glm::mat4 vp = kProjection * CameraMatrices::View(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_GT(ToNdc(vp, {1.0f, 0.0f, 5.0f}).x, 0.0f);
    EXPECT_GT(ToNdc(vp, {0.0f, 1.0f, 5.0f}).y, 0.0f);
    const glm::vec3 ahead = ToNdc(vp, {0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-6f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    // Farther points get larger depth values.
    EXPECT_GT(ToNdc(vp, {0.0f, 0.0f, 50.0f}).z, ahead.z);
    // Tests w itself, since its sign is what marks a point as behind the camera.
    EXPECT_LT((vp * glm::vec4(0.0f, 0.0f, -5.0f, 1.0f)).w, 0.0f);
}

TEST(CameraMatricesTest, LookRotationTurnsForwardAndKeepsUp) {
    struct Case {
        glm::vec3 forward;
    };
    // None of these forwards is straight up or down, where a level right isn't determined. Two
    // aren't axis-aligned or of unit length, so the rotation must normalise its input.
    for (const Case& c : {Case{{0.0f, 0.0f, 1.0f}}, Case{{1.0f, 0.0f, 0.0f}}, Case{{0.0f, -0.5f, 1.0f}},
                          Case{{-1.0f, 0.2f, -1.0f}}}) {
        const glm::quat rotation = CameraMatrices::LookRotation(c.forward);
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(glm::distance(forward, glm::normalize(c.forward)), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        // A level right means the camera doesn't roll, however it is pitched.
        EXPECT_NEAR(right.y, 0.0f, 1e-5f);
        // Left-handed: right = up x forward.
        EXPECT_NEAR(glm::distance(right, glm::cross(up, forward)), 0.0f, 1e-5f);
    }
}

TEST(CameraMatricesTest, ViewPutsTheCameraAtTheOriginLookingAtItsTarget) {
    const glm::vec3 eye{3.0f, 6.0f, -8.0f};
    const glm::vec3 target{0.0f, 0.0f, 10.0f};
    const glm::mat4 view = CameraMatrices::View(eye, CameraMatrices::LookRotation(target - eye));
    EXPECT_NEAR(glm::length(glm::vec3(view * glm::vec4(eye, 1.0f))), 0.0f, 1e-4f);
    const glm::vec3 ndc = ToNdc(kProjection * view, target);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
    // A point to the camera's right (in world terms, +x for a camera looking roughly +z).
    EXPECT_GT(ToNdc(kProjection * view, target + glm::vec3(1.0f, 0.0f, 0.0f)).x, 0.0f);
}

// The sky puts its bottom colour on the horizon; it must sit where the ground meets the sky.
TEST(CameraMatricesTest, HorizonHeightFollowsThePitch) {
    struct Case {
        float pitchDegrees;  // positive looks down
        float expected;
    };
    const float halfFov = glm::radians(30.0f);
    // A pitch of 10 degrees gives 0.176 / 0.577, about 0.305 of the half screen. At 50 degrees the
    // ratio is about 2.06, so the result is held at 1, while looking straight down must give -1.
    // The camera's height plays no part in the expected value.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{10.0f, std::tan(glm::radians(10.0f)) / std::tan(halfFov)},
                          Case{-10.0f, -std::tan(glm::radians(10.0f)) / std::tan(halfFov)}, Case{50.0f, 1.0f},
                          Case{90.0f, -1.0f}}) {
        const glm::quat pitch = glm::angleAxis(glm::radians(c.pitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
        const glm::mat4 view = CameraMatrices::View({0.0f, 5.0f, 0.0f}, pitch);
        EXPECT_NEAR(CameraMatrices::HorizonHeight(view, kProjection), c.expected, 1e-4f) << c.pitchDegrees;
    }
}

}  // namespace
