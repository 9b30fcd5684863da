#include "platform/render/view_volume.h"

#include <gtest/gtest.h>

#include "platform/render/camera_matrices.h"

namespace {

// A camera at the origin looking down +z (the game's convention) with a fog ending at 100.
struct Fixture {
    glm::mat4 projection = CameraMatrices::Projection(60.0f, 9.0f / 16.0f, 0.1f, 300.0f);
    glm::mat4 view = CameraMatrices::View(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ViewVolume Volume(float fogEnd) const { return ViewVolume(projection * view, glm::vec3(0.0f), fogEnd, 960.0f, projection[1][1]); }
};

TEST(ViewVolumeTest, SeesSpheresThatReachIntoTheFrustum) {
    const ViewVolume volume = Fixture().Volume(100.0f);
    struct Case {
        glm::vec3 center;
        float radius;
        bool seen;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 10.0f}, 0.5f, true},
                          Case{{0.0f, 0.0f, -10.0f}, 0.5f, false},    // behind the camera
                          Case{{0.0f, 0.0f, -10.0f}, 10.5f, true},    // behind, but reaching past it
                          Case{{20.0f, 0.0f, 10.0f}, 1.0f, false},    // off to the side
                          Case{{20.0f, 0.0f, 10.0f}, 17.0f, true},    // its edge crosses the side plane
                          Case{{0.0f, 0.0f, 400.0f}, 1.0f, false},    // beyond the far plane
                          Case{{0.0f, 0.0f, 150.0f}, 1.0f, true}}) {  // past the fog, still in the frustum
        EXPECT_EQ(volume.Sees(c.center, c.radius), c.seen) << c.center.x << " " << c.center.z << " r " << c.radius;
    }
}

TEST(ViewVolumeTest, PastFogOnlyWhenTheWholeSphereIsBeyondTheFogEnd) {
    const Fixture fixture;
    struct Case {
        float fogEnd;
        glm::vec3 center;
        float radius;
        bool past;
    };
    for (const Case& c : {Case{100.0f, {0.0f, 0.0f, 150.0f}, 1.0f, true},
                          Case{100.0f, {0.0f, 0.0f, 101.5f}, 1.0f, true},
                          Case{100.0f, {0.0f, 0.0f, 100.5f}, 1.0f, false},  // its near side is inside
                          Case{100.0f, {0.0f, 0.0f, 50.0f}, 1.0f, false},
                          Case{100.0f, {0.0f, 0.0f, -150.0f}, 1.0f, true},  // by distance, in any direction
                          Case{0.0f, {0.0f, 0.0f, 150.0f}, 1.0f, false}}) {  // no fog limit
        EXPECT_EQ(fixture.Volume(c.fogEnd).PastFog(c.center, c.radius), c.past) << c.fogEnd << " " << c.center.z;
    }
}

}  // namespace
