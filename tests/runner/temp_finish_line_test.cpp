// The temporary finish: touching it stops the runner at once and loads the scene again two
// seconds of real time later, without a victory.
#include <gtest/gtest.h>

#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/time.h"
#include "runner/player.h"
#include "runner/temp_finish_line.h"
#include "ui/game_manager.h"

namespace temp_finish_line_test {

class TempFinishLineTest : public GameFixture {
protected:
    TempFinishLineTest() : GameFixture(kGameplay, 0.01) {}
};

TEST_F(TempFinishLineTest, StopsTheRunnerAndReloadsTheSceneTwoRealSecondsLater) {
    save.SetInt("Level", 3);
    Load();
    Frames(1);
    Ref<GameObject> finish = Spawn("prefabs/temp_finish.json", {0.0f, 0.0f, 2.0f});
    Ref<Player> before = &player();
    StartRun();
    Time::SetTimeScale(0.1f);  // slow motion stretches game time, not the wait

    ASSERT_TRUE(RunUntil([&] { return !before->playerFollower->follow; }, 5.0));
    const double touched = Time::realtimeSinceStartup();
    EXPECT_TRUE(finish->GetComponent<TempFinishLine>()->ps->IsAlive());
    EXPECT_EQ(Haptics("Success"), 1);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME) << "no victory";
    const glm::vec3 stoppedAt = before->transform().position();
    RunFor(1.0);
    EXPECT_EQ(before->transform().position(), stoppedAt) << "stopped at once";

    ASSERT_TRUE(RunUntil([&] { return !finish; }, 3.0)) << "the scene was not loaded again";
    EXPECT_NEAR(Time::realtimeSinceStartup() - touched, 2.0, 0.03);
    EXPECT_FALSE(before) << "every object of the scene was replaced";
    EXPECT_EQ(LevelManager::Instance().Level(), 3);
    EXPECT_EQ(save.GetInt("Level"), 3);
}

}  // namespace temp_finish_line_test
