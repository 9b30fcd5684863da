// The camera's sight test, which lets far objects sleep: it must never call a visible sphere
// unseen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/render_settings.h"

namespace camera_test {

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct SightCase {
    const char* name;
    glm::vec3 center;
    float radius;
    bool fog;
    // True only when no part of the sphere can show. A sphere outside the picture may still be
    // false here, as BesideTheEye is.
    bool cannotSee;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const SightCase& c, std::ostream* out) { *out << c.name; }

class CameraSight : public EngineFixture, public ::testing::WithParamInterface<SightCase> {};

// A camera at (0, 0, 10) looking along +z; the fog ends 100 units away.
TEST_P(CameraSight, LeavesOutOnlyWhatCannotShow) {
    const SightCase& c = GetParam();
    GameObject* look = GameObject::Create("Look");
    RenderSettings* settings = look->AddComponent<RenderSettings>();
    settings->fog = c.fog;
    settings->fogEndDistance = 100.0f;
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0.0f, 0.0f, 10.0f});
    Camera* camera = eye->AddComponent<Camera>();
    Frames(1);
    EXPECT_EQ(camera->CannotSee(c.center, c.radius), c.cannotSee);
    // FarNap asks about the main camera and wants kNapMargin more room than CannotSee does. Taking
    // the margin off the radius cancels that, so a nap must come out positive exactly where the
    // sphere cannot be seen.
    EXPECT_EQ(Camera::FarNap(c.center, c.radius - Camera::kNapMargin) > 0.0, c.cannotSee) << "the main camera, less the margin";
}

// The main camera is the tagged one, whenever it comes and whichever was asked for before.
TEST_F(EngineFixture, MainCameraPrefersTheTaggedOneEvenWhenItComesLater) {
    Camera* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    Frames(1);
    EXPECT_EQ(Camera::main(), plain) << "untagged, as long as it is the only one";
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = Camera::kMainTag;
    Camera* tagged = eye->AddComponent<Camera>();
    // No frame runs between this change and the question, nor between the later ones, so a newly
    // added, disabled or enabled camera must count at once.
    EXPECT_EQ(Camera::main(), tagged);
    GameObject::Create("Later")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged) << "an untagged camera coming later changes nothing";
    eye->SetActive(false);
    EXPECT_EQ(Camera::main(), plain) << "the first untagged one stands in while the tagged one is away";
    eye->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
}

// The eye is at z = 10. Behind it, a sphere at 8 with radius 3 reaches 11 and may show, while one
// at 5 reaches only 8. Ahead, the near side at 120 is 120 - 10 - 5 = 105 away, past the fog's 100,
// but at 112 it is 97 away and still counts.
INSTANTIATE_TEST_SUITE_P(
    Spheres, CameraSight,
    ::testing::Values(SightCase{"Ahead", {0.0f, 0.0f, 50.0f}, 1.0f, true, false},
                      SightCase{"BesideTheEye", {30.0f, 0.0f, 10.0f}, 1.0f, true, false},
                      SightCase{"BehindButReachingForward", {0.0f, 0.0f, 8.0f}, 3.0f, true, false},
                      SightCase{"WhollyBehind", {0.0f, 0.0f, 5.0f}, 3.0f, true, true},
                      SightCase{"PastTheFog", {0.0f, 0.0f, 120.0f}, 5.0f, true, true},
                      SightCase{"ReachingIntoTheFog", {0.0f, 0.0f, 112.0f}, 5.0f, true, false},
                      SightCase{"FarWithoutFog", {0.0f, 0.0f, 400.0f}, 5.0f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Far objects sleep longer the farther they are, but never so long that the camera, closing in
// by kNapMargin a nap, could see them before they wake.
class FarNapTest : public EngineFixture {};

TEST_F(FarNapTest, GrowsWithDistanceAndEndsBeforeTheCameraCanSee) {
    GameObject* look = GameObject::Create("Look");
    RenderSettings* settings = look->AddComponent<RenderSettings>();
    settings->fogEndDistance = 100.0f;
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0.0f, 0.0f, 10.0f});
    eye->AddComponent<Camera>();
    Frames(1);
    // The length of one nap; the table counts in naps so that it doesn't depend on this value.
    const double nap = Camera::kFarNap;
    const struct {
        const char* name;
        float z;  // the sphere's centre on the camera's axis; radius 1
        bool fog;
        double naps;
    } cases[] = {
        {"in sight", 50.0f, true, 0.0},
        {"past the fog, within one nap's margin", 120.0f, true, 0.0},
        {"just past the margin", 130.0f, true, 1.0},
        {"a margin farther", 150.0f, true, 2.0},
        {"very far: the most naps", 5000.0f, true, Camera::kMostNaps},
        {"behind, within the fog's reach", -10.0f, true, 1.0},
        {"behind, far", -160.0f, true, 4.0},
        {"far ahead without fog", 5000.0f, false, 0.0},
        {"behind without fog", -160.0f, false, 1.0},
    };
    // Past the fog, the room to spare is |z - 10| - 1 - 100: 9 at z = 120, 19 at 130, 39 at 150
    // and 69 at -160, for 0, 1, 2 and 4 naps. Being behind the camera is worth one nap by itself,
    // which is why -160 still gets 1 without fog.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are shared by the cases and changed without a frame in between, so FarNap
        // must read the fog when it is called.
        settings->fog = c.fog;
        const double slept = Camera::FarNap({0.0f, 0.0f, c.z}, 1.0f);
        EXPECT_DOUBLE_EQ(slept, c.naps * nap);
        const float away = std::abs(c.z - 10.0f);
        // Only spheres hidden by distance can be checked this way. One behind the camera but
        // within the fog's reach is hidden by direction, so its distance says nothing.
        if (c.fog && away > settings->fogEndDistance + 1.0f) {
            const float closest = away - static_cast<float>(slept / nap) * Camera::kNapMargin;
            EXPECT_GT(closest, settings->fogEndDistance + 1.0f) << "seen before it wakes";
        }
    }
}

}  // namespace camera_test
