// The shipped game's camera when a run ends and the next one is set up: the runner is put back at
// the start at once, and so is the camera, in its resting pose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtx/quaternion.hpp>

#include "feedback/camera_follow.h"
#include "platform/automation/script_runner.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "runner/player.h"
#include "runner/player_control.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"
#include "ui/ui_types.h"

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

TEST_P(CameraResetTest, TheCameraCutsToTheStartAndStaysThere) {
    MenuScreen::Instance().StartGame();
    Frames(150, kFrame);  // well down the track, or down at a gate on the way
    const glm::vec3 before = runner();
    GetParam().end();
    Frames(60, kFrame);
    GetParam().goOn();

    // Every frame from the reset on: the camera stands where it settles for the runner at the
    // start, so the new level's first picture is its resting one (no sweep over the track, no
    // runner rising into place under the menu's cards).
    bool reset = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1, kFrame);
        if (glm::distance(runner(), before) < 10.0f) continue;
        reset = true;
        glm::vec3 goal;
        glm::quat facing;
        GameObject::FindFirst<CameraFollow>()->Goal(goal, facing);
        ASSERT_LT(glm::distance(camera().position(), goal), 1e-3f) << "frame " << i;
        ASSERT_LT(glm::angle(glm::inverse(facing) * camera().rotation()), 1e-3f) << "frame " << i;
    }
    ASSERT_TRUE(reset) << "the runner went back to the start";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CameraResetTest,
    ::testing::Values(Ending{"AWinClaimed", [] { GameManager::Instance().Victory(); }, [] { Click("Canvas/Victory/Claim"); }},
                      Ending{"ADeathRetried",
                             [] {
                                 if (Player::Instance().currentPlayerState == PlayerState::Alive) Player::Instance().Die();
                             },
                             [] {
                                 // TRY AGAIN starts the run at once; the glide back is measured
                                 // with the runner held at the start.
                                 Click("Canvas/Failed/Retry");
                                 Player::Instance().StopGame();
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace camera_reset_test
