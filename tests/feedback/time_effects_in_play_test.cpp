// The time effects a run sets off: a short stop when a gate's stickman dies, a slow motion when
// the runner's body evolves; a scene without a time manager runs at normal speed throughout.
#include <gtest/gtest.h>

#include <algorithm>

#include "feedback/time_manager.h"
#include "game_fixture.h"
#include "platform/scene/time.h"
#include "runner/player.h"
#include "runner/player_combat.h"
#include "runner/player_level.h"
#include "ui/failed_screen.h"
#include "ui/playtime_controller.h"

namespace time_effects_in_play_test {

class TimeEffectsInPlayTest : public GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    TimeEffectsInPlayTest() : GameFixture(kGameplay, 0.01) {}
    bool withManager() const { return GetParam(); }

    void StartAt(int startLevel) {
        GameFixture::StartAt(startLevel, [&] {
            if (withManager()) GameObject::Create("Time")->AddComponent<TimeManager>();
        });
    }
    // Runs `seconds` of real time; the lowest time scale seen and how long it stayed below 1.
    void Watch(double seconds) {
        lowest = Time::timeScale();
        slowedFor = 0.0;
        for (double t = 0.0; t < seconds; t += step()) {
            engine.Frame(step());
            lowest = std::min(lowest, Time::timeScale());
            if (Time::timeScale() < 1.0f) slowedFor += step();
        }
    }

    float lowest = 1.0f;
    double slowedFor = 0.0;
};

TEST_P(TimeEffectsInPlayTest, AKillHoldsTheClockForAMoment) {
    StartAt(7);  // between the thresholds 5 and 12: the fight's gain evolves nothing
    PlaceGates({Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 1)}, 12.0f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(player().playerCombat->currentGate); }, 5.0));
    Watch(2.0);
    ASSERT_EQ(playerLevel().currentLevel, 8) << "the fight was won";
    if (withManager()) {
        EXPECT_FLOAT_EQ(lowest, 0.1f);
        EXPECT_GT(slowedFor, 0.05);
        EXPECT_LT(slowedFor, 0.3) << "a hit-stop, not a pause";
    } else {
        EXPECT_EQ(lowest, 1.0f);
    }
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << Problems();
}

// The failed screen waits for half a second of real time, so the fatal meeting is seen.
TEST_P(TimeEffectsInPlayTest, ADeathSlowsTheWorldForHalfASecondBeforeItsScreenShows) {
    StartAt(2);
    PlaceGates({Config(GateType::ENEMY, 9), Config(GateType::ENEMY, 9), Config(GateType::ENEMY, 9)}, 12.0f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return player().currentPlayerState == PlayerState::Dead; }, 5.0));
    if (withManager()) {
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    }
    Watch(0.45);
    auto failedShown = [] { return dynamic_cast<FailedScreen*>(PlaytimeController::instance()->currentScreen.TryGet()) != nullptr; };
    EXPECT_FALSE(failedShown());
    Watch(0.1);
    EXPECT_TRUE(failedShown());
    if (withManager()) {
        EXPECT_GT(slowedFor, 0.0);
    }
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << Problems();
}

TEST_P(TimeEffectsInPlayTest, AnEvolutionSlowsTheGameBrieflyAndEasesBack) {
    StartAt(4);
    playerLevel().IncreaseLevelFromItem(1);  // reaches the threshold 5
    ASSERT_EQ(playerLevel().currentIndex, 1);
    if (withManager()) {
        EXPECT_LT(Time::timeScale(), 0.4f);
        EXPECT_GE(Time::timeScale(), 0.35f);
    }
    Watch(2.0);
    if (withManager()) {
        EXPECT_GT(slowedFor, 0.3);
        EXPECT_LT(slowedFor, 1.0) << "short enough not to drag";
    } else {
        EXPECT_EQ(lowest, 1.0f);
    }
    EXPECT_EQ(Time::timeScale(), 1.0f);

    playerLevel().IncreaseLevelFromItem(1);  // no threshold crossed
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << Problems();
}

INSTANTIATE_TEST_SUITE_P(Scenes, TimeEffectsInPlayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithATimeManager" : "WithoutOne"; });

}  // namespace time_effects_in_play_test
