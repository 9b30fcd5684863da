// The shipped game's camera when a run ends and the next one is set up: the runner is put back at
// the start at once, and the camera follows it there without a snap and without flying through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/ui_types.h"
#include "feedback/camera_follow.h"
#include "platform/automation/script_runner.h"
#include "platform/content/content_db.h"
#include "platform/core/engine_fixture.h"
#include "platform/game_object.h"
#include "runner/player.h"
#include "runner/player_control.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"

namespace camera_reset_test {

constexpr double kFrame = 1.0 / 60.0;

// A tap on an authored button.
void Click(const std::string& button) { ScriptRunner::Call(button + "#Button", "Click", nlohmann::json::array()); }

struct Ending {
    const char* name;
    std::function<void()> end;
    // Once the end's screen is up: asks for the next run, as the player's tap does.
    std::function<void()> goOn;
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class CameraResetTest : public EngineFixture, public ::testing::WithParamInterface<Ending> {
protected:
    CameraResetTest() {
        RegisterGameTypes();
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine);
        engine.LoadSceneNow(0);
        Frames(30, kFrame);
    }
    Transform& camera() { return GameObject::FindFirst<CameraFollow>()->transform(); }
    glm::vec3 runner() { return Player::Instance().playerControl->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f); }

    std::unique_ptr<ContentDb> content_;
};

TEST_P(CameraResetTest, TheCameraGlidesBackToTheStartWithoutASnapOrALoom) {
    const float restDistance = glm::distance(camera().position(), runner());
    MenuScreen::Instance().StartGame();
    Frames(150, kFrame);  // well down the track, or down at a gate on the way
    const glm::vec3 before = runner();
    GetParam().end();
    Frames(60, kFrame);
    GetParam().goOn();

    // From the reset on: the frame in which the runner is back at the start.
    std::vector<glm::vec3> path{camera().position()};
    std::vector<float> distances;
    bool reset = false;
    for (int i = 0; i < 240; ++i) {
        Frames(1, kFrame);
        if (!reset && glm::distance(runner(), before) < 10.0f) {
            path = {camera().position()};
            continue;
        }
        reset = true;
        path.push_back(camera().position());
        const glm::vec3 toRunner = runner() - camera().position();
        const float ahead = glm::dot(glm::normalize(toRunner), camera().forward());
        // Within about 40 degrees of the view's axis the runner is on screen.
        if (ahead > std::cos(glm::radians(40.0f))) distances.push_back(glm::length(toRunner));
    }
    ASSERT_TRUE(reset) << "the runner went back to the start";
    ASSERT_GT(glm::distance(path.front(), path.back()), 10.0f) << "a long way back";

    float length = 0.0f, longest = 0.0f;
    int moving = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = glm::distance(path[i], path[i - 1]);
        length += step;
        longest = std::max(longest, step);
        moving += step > 1e-3f ? 1 : 0;
    }
    ASSERT_GT(moving, 0);
    const float mean = length / static_cast<float>(moving);
    EXPECT_LT(glm::distance(path[1], path[0]), mean * 0.5f) << "it sets off gently";
    EXPECT_LT(longest, mean * 2.0f) << "no frame jumps";
    EXPECT_LT(glm::distance(path.back(), path[path.size() - 2]), 1e-3f) << "at rest at the end";
    EXPECT_NEAR(glm::distance(camera().position(), runner()), restDistance, 0.05f);
    ASSERT_FALSE(distances.empty()) << "the runner is in view at the end";
    EXPECT_GE(*std::min_element(distances.begin(), distances.end()), restDistance * 0.95f)
        << "the runner never looms nearer than where it rests";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CameraResetTest,
    ::testing::Values(Ending{"AWinClaimed", [] { GameManager::Instance().Victory(); }, [] { Click("Canvas/Victory/Claim"); }},
                      Ending{"ADeathRetried",
                             [] {
                                 if (Player::Instance().currentPlayerState == PlayerState::Alive) Player::Instance().Die();
                             },
                             [] { Click("Canvas/Failed/Retry"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace camera_reset_test
