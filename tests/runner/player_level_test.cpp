// The runner's level: bodies by threshold (5, 12, 30), the start level bought in the shop,
// growth, and the gain of a won fight played out by orbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include <vector>

#include "feedback/level_up_energy.h"
#include "feedback/level_up_text_prefab.h"
#include "game_fixture.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/shader_tween.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"
#include "runner/player_upgrade_manager.h"

namespace player_level_test {

class PlayerLevelTest : public GameFixture {
protected:
    PlayerLevelTest() : GameFixture(kGameplay, 0.01) {}
    // Index of the one body shown, -1 when not exactly one is shown.
    int ShownBody() {
        int shown = -1, count = 0;
        for (size_t i = 0; i < playerLevel().bodies.size(); ++i)
            if (playerLevel().bodies[i]->gameObject().activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    }
    Animator& CurrentAnimator() { return *playerLevel().currentPlayerBody->animator; }
    int OrbCount() {
        int n = 0;
        engine.ForEachObject([&n](GameObject& o) { n += o.GetComponent<LevelUpEnergy>() ? 1 : 0; });
        return n;
    }
};

TEST_F(PlayerLevelTest, EachThresholdMovesTheRunnerOneBodyOnWithItsFeedback) {
    StartAt(1);
    PlayerLevel& level = playerLevel();
    EXPECT_EQ(ShownBody(), 0);
    struct Step {
        int level;
        int body;
        bool evolves;
    };
    const Step steps[] = {{2, 0, false}, {3, 0, false}, {4, 0, false}, {5, 1, true},  {6, 1, false},
                          {11, 1, false}, {12, 2, true}, {29, 2, false}, {30, 3, true}, {31, 3, false}};
    for (const Step& step : steps) {
        while (level.currentLevel < step.level - 1) level.UpgradeLevel();
        int light = Haptics("LightImpact"), medium = Haptics("MediumImpact");
        CurrentAnimator().ResetTrigger("LevelUp");  // nothing in this scene plays the bodies' animations
        level.levelUpParticle->Stop();
        for (const auto& body : level.bodies) body->GetComponent<ShaderTween>()->Stop();
        level.UpgradeLevel();
        SCOPED_TRACE("level " + std::to_string(step.level));
        EXPECT_EQ(level.currentLevel, step.level);
        EXPECT_EQ(ShownBody(), step.body);
        EXPECT_EQ(level.currentIndex, step.body);
        EXPECT_EQ(level.currentPlayerBody.TryGet(), level.bodies[static_cast<size_t>(step.body)].TryGet());
        EXPECT_EQ(Haptics("LightImpact"), light + 1);
        EXPECT_EQ(Haptics("MediumImpact"), medium + (step.evolves ? 1 : 0));
        EXPECT_EQ(CurrentAnimator().IsTriggerSet("LevelUp"), step.evolves);
        EXPECT_TRUE(level.currentPlayerBody->GetComponent<ShaderTween>()->IsPlaying()) << "the shine plays on every level";
        EXPECT_EQ(level.levelLabel->text, std::to_string(step.level));
        EXPECT_EQ(level.levelUpParticle->IsAlive(), step.evolves);
    }
    // The last body stays whatever the level.
    for (int i = 0; i < 100; ++i) level.UpgradeLevel();
    EXPECT_EQ(ShownBody(), 3);
}

struct StartCase {
    int startLevel;
    int body;
    bool mediumHaptic;
    int bodyAfterOneMoreLevel;
};

class StartLevels : public PlayerLevelTest, public ::testing::WithParamInterface<StartCase> {};

// A reset starts on the body of the start level, every threshold counted (5, 12, 30; four bodies).
TEST_P(StartLevels, ResetStartsOnTheBodyOfTheStartLevel) {
    const StartCase& c = GetParam();
    StartAt(c.startLevel);
    EXPECT_EQ(ShownBody(), c.body);
    EXPECT_EQ(playerLevel().currentIndex, c.body);
    EXPECT_EQ(playerLevel().instantLevel, c.startLevel);
    EXPECT_EQ(Haptics("MediumImpact"), c.mediumHaptic ? 1 : 0);
    playerLevel().UpgradeLevel();
    EXPECT_EQ(ShownBody(), c.bodyAfterOneMoreLevel);
}

INSTANTIATE_TEST_SUITE_P(Thresholds5_12_30, StartLevels,
                         ::testing::Values(StartCase{1, 0, false, 0}, StartCase{4, 0, false, 1}, StartCase{7, 1, true, 1},
                                           StartCase{13, 2, true, 2}, StartCase{29, 2, true, 3}, StartCase{30, 3, true, 3},
                                           StartCase{250, 3, true, 3}));

struct LookCase {
    int level;
    float scale;
    float runSpeed;
};

class LevelLooks : public PlayerLevelTest, public ::testing::WithParamInterface<LookCase> {};

// Size grows by about 0.005 a level at first, ever more slowly towards 3; the run animation
// slows by 0.01 per level down to 0.5.
TEST_P(LevelLooks, ScaleAndRunSpeedFollowTheLevel) {
    const LookCase& c = GetParam();
    StartAt(c.level);
    glm::vec3 scale = playerLevel().transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    EXPECT_FLOAT_EQ(scale.z, c.scale);
    EXPECT_NEAR(CurrentAnimator().GetFloat("RunAnimationSpeed"), c.runSpeed, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLooks,
                         ::testing::Values(LookCase{1, 1.0049875f, 1.19f}, LookCase{50, 1.2222222f, 0.7f},
                                           LookCase{69, 1.2942431f, 0.51f}, LookCase{70, 1.2978723f, 0.5f},
                                           LookCase{100, 1.4f, 0.5f}, LookCase{200, 1.6666666f, 0.5f},
                                           LookCase{1000, 2.4285715f, 0.5f}));

// Every storable level is bigger than the one below it and smaller than the ceiling, up to the
// top of the store's range, where a linear growth would have put the camera inside the body.
TEST(PlayerGrowth, RisesWithEveryLevelAndStaysUnderTheCeiling) {
    const int32_t levels[] = {0, 1, 2, 10, 100, 1000, 10000, 100000, 1000000, 9999999, 100000000,
                              std::numeric_limits<int32_t>::max() / 4, std::numeric_limits<int32_t>::max()};
    float before = 0.0f;
    for (int32_t level : levels) {
        const float scale = PlayerLevel::ScaleFor(level);
        EXPECT_GT(scale, before) << level;
        EXPECT_LT(scale, PlayerLevel::kMaxScale) << level;
        before = scale;
    }
    EXPECT_EQ(PlayerLevel::ScaleFor(-5), 1.0f) << "no level shrinks the body";
}

// Orb i leaves 0.2 / level x i after the fight, drifts until 0.3 s later and homes in 0.3 s:
// it arrives about 2 x step x i + 0.6 s after the fight. The gain label pops after about 0.9 s.
TEST_F(PlayerLevelTest, AWonFightPaysOneLevelPerArrivingOrb) {
    StartAt(4);
    PlayerLevel& level = playerLevel();
    LevelUpTextPrefab& label = *level.levelTextPrefab;
    int light = Haptics("LightImpact");
    const double fight = Time::time();

    level.IncreaseLevelFromKill(3, level.transform().position());
    EXPECT_EQ(level.instantLevel, 7);
    EXPECT_EQ(level.currentLevel, 4);
    EXPECT_EQ(label.levelText->text, "+3");

    std::vector<double> arrivals;
    bool labelPopped = false;
    double labelPop = 0.0;
    while (Time::time() - fight < 1.5) {
        int before = level.currentLevel;
        Frames(1);
        ASSERT_LE(level.currentLevel - before, 1) << "one level per orb";
        if (level.currentLevel > before) arrivals.push_back(Time::time() - fight);
        if (!labelPopped && label.levelLabelTween->IsPlaying()) labelPopped = true, labelPop = Time::time() - fight;
    }
    ASSERT_EQ(arrivals.size(), 3u);
    const float step = 0.2f / 3.0f;
    for (size_t i = 0; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i], 2.0 * step * i + 0.6, 0.05) << "orb " << i;
    EXPECT_EQ(level.currentLevel, 7);
    EXPECT_EQ(level.instantLevel, 7);
    EXPECT_EQ(Haptics("LightImpact"), light + 3);
    EXPECT_EQ(ShownBody(), 1) << "level 5 was reached on the way";
    ASSERT_TRUE(labelPopped);
    EXPECT_NEAR(labelPop, 0.9, 0.05);
    EXPECT_EQ(OrbCount(), 3) << "arrived orbs stay, hidden";
}

// The gain label is not carried onto the next run or menu.
TEST_F(PlayerLevelTest, AResetHidesTheGainLabelAtOnce) {
    StartAt(4);
    PlayerLevel& level = playerLevel();
    LevelUpTextPrefab& label = *level.levelTextPrefab;
    level.IncreaseLevelFromKill(2, level.transform().position());
    ASSERT_TRUE(RunUntil([&] { return label.levelLabelTween->IsPlaying(); }, 2.0));
    EXPECT_EQ(label.levelText->text, "+2");

    player().Reset();
    EXPECT_FALSE(label.levelLabelTween->IsPlaying());
    EXPECT_EQ(label.levelText->text, "");
}

struct GainCase {
    const char* name;
    int start;
    int gain;
    int orbs;  // launched for the gain
    int end;   // the level after every orb of the first gain landed
};

void PrintTo(const GainCase& c, std::ostream* out) { *out << c.name; }

class Gains : public PlayerLevelTest, public ::testing::WithParamInterface<GainCase> {};

// However large, a gain flies as at most a couple of dozen orbs that each carry their share:
// the total is exact (and stops at the top of the range), the last lands within about a
// second of the fight, and the next gain flies the same orbs again.
TEST_P(Gains, FewOrbsCarryTheWholeGainInAboutASecond) {
    const GainCase& c = GetParam();
    StartAt(c.start);
    PlayerLevel& level = playerLevel();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first gain" : "second gain");
        const int before = level.currentLevel;
        const double fight = Time::time();
        level.IncreaseLevelFromKill(c.gain, level.transform().position());
        EXPECT_EQ(OrbCount(), c.orbs) << "no more orbs than the first gain made";
        int arrivals = 0;
        double last = 0.0;
        while (Time::time() - fight < 2.0) {
            const int was = level.currentLevel;
            Frames(1);
            if (level.currentLevel != was) ++arrivals, last = Time::time() - fight;
        }
        const int end = static_cast<int>(std::min<int64_t>(int64_t{before} + c.gain, std::numeric_limits<int32_t>::max()));
        if (round == 0) {
            EXPECT_EQ(end, c.end);
        }
        EXPECT_EQ(level.currentLevel, end);
        EXPECT_EQ(level.instantLevel, end);
        if (end < std::numeric_limits<int32_t>::max()) {
            EXPECT_EQ(arrivals, c.orbs) << "each orb raises the level once";
            EXPECT_GE(last, 0.55);
            EXPECT_LE(last, 1.1);
        }
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << Problems();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Gains,
    ::testing::Values(GainCase{"One", 1, 1, 1, 2}, GainCase{"AsManyAsOrbs", 1, 24, 24, 25}, GainCase{"OneMore", 1, 25, 24, 26},
                      GainCase{"Thousand", 1, 1000, 24, 1001}, GainCase{"FromTwoHundredThousand", 200000, 200007, 24, 400007},
                      GainCase{"AtTheTop", PlayerUpgradeManager::kMaxLevel, 2147483000, 24, 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace player_level_test
