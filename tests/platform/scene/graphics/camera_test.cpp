// The camera's sight test, which lets far objects sleep: it must never call a visible sphere
// unseen.
#include <gtest/gtest.h>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/render_settings.h"

namespace camera_test {

struct SightCase {
    const char* name;
    glm::vec3 center;
    float radius;
    bool fog;
    bool cannotSee;
};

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
    EXPECT_EQ(Camera::FarFromSight(c.center, c.radius - Camera::kNapMargin), c.cannotSee) << "the main camera, less the margin";
}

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

}  // namespace camera_test
