/*
 * Checks the frame a SplineSample carries and what TransformSample makes of it when a piece is
 * placed in the world. FacingRotation turns a forward and an up into one rotation, and forward(),
 * up() and right() read the axes back from it, so the first group tests that round trip. The
 * second group builds local samples with Facing and applies an even, a mirroring and an uneven
 * scale.
 */
#include "platform/scene/spline/spline_sample.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "glm_near.h"

namespace spline_sample_test {
const float kPi = glm::pi<float>();
const float kHalf = glm::one_over_root_two<float>();

// The percent is set to 0.25 so that a test can see it come through a transform unchanged.
SplineSample Facing(glm::vec3 position, glm::vec3 forward, glm::vec3 up, float size = 1.0f) {
    SplineSample s;
    s.percent = 0.25;
    s.position = position;
    s.rotation = SplineSample::FacingRotation(forward, up);
    s.size = size;
    return s;
}

// The vectors given, which need not be unit length or square to each other, and the frame expected
// from them.
struct FacingCase {
    glm::vec3 forward, up;
    glm::vec3 expectedForward, expectedUp, expectedRight;
};

class SplineSampleFacing : public testing::TestWithParam<FacingCase> {};

// Right is the cross product of up and forward: +y with +z gives +x.
TEST_P(SplineSampleFacing, BuildsARightHandedFrame) {
    SplineSample s;
    s.rotation = SplineSample::FacingRotation(GetParam().forward, GetParam().up);
    EXPECT_TRUE(Near(s.forward(), GetParam().expectedForward, 1e-5f));
    EXPECT_TRUE(Near(s.up(), GetParam().expectedUp, 1e-5f));
    EXPECT_TRUE(Near(s.right(), GetParam().expectedRight, 1e-5f));
}

// Forward wins over up: from the up (0, 1, 1) the part along +z is removed and +y is left. A
// forward of zero length, as in the last case, is taken as +z.
INSTANTIATE_TEST_SUITE_P(
    Frames, SplineSampleFacing,
    testing::Values(FacingCase{{0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                    // Turned right: right is now -z.
                    FacingCase{{3, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                    // Rolled right along +z.
                    FacingCase{{0, 0, 1}, {1, 1, 0}, {0, 0, 1}, {kHalf, kHalf, 0}, {kHalf, -kHalf, 0}},
                    FacingCase{{0, 0, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                    // No usable up: world up, or the up a pitch gives when facing straight up or down.
                    FacingCase{{0, 0, 1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                    FacingCase{{0, 0, 1}, {0, 0, -2}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                    FacingCase{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},
                    FacingCase{{0, -1, 0}, {0, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                    FacingCase{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));

TEST(SplineSampleTransform, PlacesASampleOfARotatedScaledPiece) {
    SplineSample local = Facing({0, 0, 5}, {0, 0, 1}, {0, 1, 0}, 1.5f);
    // Scale comes first, then rotation, then the offset: (0, 0, 5) grows to (0, 0, 10), turns to
    // (10, 0, 0) and moves to (20, 0, 0). The size is scaled too, 1.5 * 2 = 3.
    SplineSample world = TransformSample(local, {10, 0, 0}, glm::angleAxis(kPi / 2.0f, glm::vec3(0, 1, 0)), glm::vec3(2.0f));
    EXPECT_EQ(world.percent, 0.25);
    EXPECT_TRUE(Near(world.position, {20, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(world.forward(), {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(world.up(), {0, 1, 0}, 1e-5f));
    EXPECT_FLOAT_EQ(world.size, 3.0f);
}

TEST(SplineSampleTransform, MirroredPieceTurnsTheOtherWayAndKeepsItsUp) {
    // The end of a right-hand bend, facing +x.
    SplineSample local = Facing({5, 0, 10}, {1, 0, 0}, {0, 1, 0}, 2.0f);
    // A rotation cannot hold a mirroring, so forward and up are kept and right follows from them.
    // It comes out as +z, although the scale alone would leave the local right at -z.
    SplineSample world = TransformSample(local, glm::vec3(0), glm::quat(1, 0, 0, 0), {-1, 1, 1});
    EXPECT_TRUE(Near(world.position, {-5, 0, 10}, 1e-5f));
    EXPECT_TRUE(Near(world.forward(), {-1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(world.up(), {0, 1, 0}, 1e-5f));
    // A negative scale must not make the width negative.
    EXPECT_FLOAT_EQ(world.size, 2.0f);
}

TEST(SplineSampleTransform, UnevenScaleKeepsUpSquareToTheSurface) {
    // Climbing and banked, so every axis of the frame leans and the scale skews right against forward.
    glm::vec3 scale(2, 1, 3);
    glm::quat placed = glm::angleAxis(0.4f, glm::normalize(glm::vec3(1, 2, 0)));
    // Leaving lengths aside, the scale takes forward (0, 1, 1) to (0, 1, 3) and right (2, -1, 1)
    // to (4, -1, 3), which are no longer square: their dot is 8. Up (1, 1, -1) would become (2, 1,
    // -3), square to neither, so scaling it like the others is not enough.
    SplineSample local = Facing({1, 2, 3}, {0, 1, 1}, {1, 1, -1}, 2.0f);
    SplineSample world = TransformSample(local, {0, 0, 0}, placed, scale);
    // The local right at its full size, carried through scale and rotation as a point on the
    // piece's surface would be.
    glm::vec3 edge = placed * (scale * (local.size * local.right()));
    EXPECT_TRUE(Near(world.forward(), glm::normalize(placed * (scale * local.forward())), 1e-5f));
    EXPECT_NEAR(glm::dot(world.up(), edge), 0.0f, 1e-5f);
    // The scaled edge leans along the path; the width is its part square to it.
    EXPECT_NEAR(world.size, glm::length(edge - glm::dot(edge, world.forward()) * world.forward()), 1e-5f);
}

}  // namespace spline_sample_test
