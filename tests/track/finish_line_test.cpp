// The multiplier ladder at the end of the track: built from one template step, laid out edge to
// edge; the runner runs on along it and the last step its level reaches wins, once.
#include <gtest/gtest.h>

#include <vector>

#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "track/end_level_step.h"
#include "track/finish_line.h"
#include "ui/game_manager.h"
#include "ui/victory_screen.h"

namespace finish_line_test {

class FinishLineTest : public GameFixture {
protected:
    FinishLineTest() : GameFixture(kGameplay, 0.01) {}
    // The row across the track at `z`, its middle step (x 10, width 4) straddling the runner's path.
    FinishLine& PlaceLine(float z) {
        Load();
        Frames(1);
        GameObject* row = Spawn("prefabs/finish_line.json", {-6.0f, 0.0f, z});
        line = row->GetComponent<FinishLine>();
        stepTemplate = line->endLevelSteps.at(0).Get();
        Frames(1);
        return *line;
    }
    EndLevelStep& step(size_t i) { return *line->endLevelSteps.at(i); }
    static glm::vec4 Top(EndLevelStep& s, const char* property = "_BaseColor") {
        return s.topRenderer->CurrentMaterial().GetColor(property);
    }

    FinishLine* line = nullptr;
    EndLevelStep* stepTemplate = nullptr;
};

TEST_F(FinishLineTest, StepsStandEdgeToEdgeWithTheirOwnLook) {
    PlaceLine(60.0f);
    ASSERT_EQ(line->endLevelSteps.size(), 3u);
    EXPECT_FALSE(stepTemplate->gameObject().activeSelf());
    for (const auto& built : line->endLevelSteps) EXPECT_NE(built.TryGet(), stepTemplate);

    const struct {
        float x, width, labelScale;
        const char* text;
        glm::vec4 color;
    } expected[] = {{3.0f, 2.0f, 1.5f, "x 5", {1, 0, 0, 1}}, {6.0f, 4.0f, 0.75f, "x 10", {0, 1, 0, 1}}, {9.0f, 2.0f, 1.5f, "x 20", {0, 0, 1, 1}}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EndLevelStep& s = step(i);
        EXPECT_EQ(s.transform().parent(), &line->transform());
        EXPECT_EQ(s.transform().localPosition(), glm::vec3(expected[i].x, 0.0f, 0.0f));
        EXPECT_EQ(s.transform().localScale(), glm::vec3(expected[i].width, 0.3f, 3.0f));
        EXPECT_FLOAT_EQ(s.multiplierText->transform().localScale().x, expected[i].labelScale);
        EXPECT_EQ(s.multiplierText->text, expected[i].text);
        EXPECT_EQ(Top(s), expected[i].color);
        EXPECT_EQ(Top(s, "_ColorDim"), expected[i].color * 0.8f) << "alpha dimmed too";
    }
    EXPECT_EQ(line->lastLocalPosition, glm::vec3(10.0f, 0.0f, 0.0f)) << "the right edge of the last step";
    EXPECT_FALSE(line->activateMultiplier);
}

// Five passes of about a third of a second each, from the step's colour towards white.
TEST_F(FinishLineTest, AStepWinsOnceAndFlashes) {
    save.SetInt("Level", 2);
    PlaceLine(60.0f);
    StartRun();
    EndLevelStep& middle = step(1);
    line->Win(middle);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::VICTORY);
    EXPECT_EQ(LevelManager::Instance().Level(), 3);
    EXPECT_EQ(line->wonNumber, 10);
    EXPECT_FALSE(player().playerFollower->follow) << "a step win stops the runner";

    // A second step activated later changes nothing, even when a victory would count again.
    GameManager::Instance().currentGameState = GameManager::GameState::INGAME;
    const glm::vec4 lastColour = Top(step(2));
    line->Win(step(2));
    EXPECT_EQ(line->wonNumber, 10);

    int restarts = 0;
    float weight = Top(middle).x, peak = weight;
    for (int frame = 0; frame < 250; ++frame) {
        Frames(1);
        float now = Top(middle).x;  // green to white: red is the blend weight
        EXPECT_EQ(Top(middle, "_ColorDim"), Top(middle) * 0.8f);
        if (now < weight - 0.5f) ++restarts;
        peak = std::max(peak, now);
        weight = now;
    }
    EXPECT_EQ(restarts, 4);
    EXPECT_FLOAT_EQ(weight, 1.0f) << "ends white";
    EXPECT_EQ(Top(step(0)), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(Top(step(2)), lastColour);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME);
    EXPECT_EQ(LevelManager::Instance().Level(), 3);
}

struct LadderCase {
    const char* name;
    int runnerLevel;
    int step;  // index of the step that wins; steps need levels 0, 10, 20 and 40
};

void PrintTo(const LadderCase& c, std::ostream* out) { *out << c.name; }

class Ladder : public FinishLineTest, public ::testing::WithParamInterface<LadderCase> {};

// The runner runs on along the ladder, stops on the last step its level reaches, and the
// victory screen shows and pays the base reward and the level's bonus times that step's number.
TEST_P(Ladder, TheLastStepTheLevelReachesWinsAndPays) {
    const LadderCase& c = GetParam();
    save.SetInt("WEAPON_UPGRADE", c.runnerLevel);
    Load();
    Frames(1);
    GameObject* ladder = Spawn("prefabs/finish_ladder.json", {0.0f, 0.0f, 20.0f});
    line = ladder->GetComponentInChildren<FinishLine>();
    Frames(1);
    ASSERT_EQ(line->endLevelSteps.size(), 4u);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return line->activateMultiplier; }, 6.0)) << "no step won";
    EndLevelStep& won = step(static_cast<size_t>(c.step));
    EXPECT_EQ(line->wonNumber, c.step + 1);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::VICTORY);

    RunFor(0.5);
    EXPECT_FALSE(player().playerFollower->follow);
    float z = player().transform().position().z, middleZ = won.transform().position().z;
    EXPECT_NEAR(z, middleZ, 1.0f + 0.05f) << "stopped on the winning step";
    EXPECT_NE(Top(won), line->endLevelConfigs[static_cast<size_t>(c.step)].color) << "the winning step flashes";
    for (size_t i = 0; i < 4; ++i)
        if (i != static_cast<size_t>(c.step)) {
            EXPECT_EQ(Top(step(i)), line->endLevelConfigs[i].color) << "step " << i;
        }

    VictoryScreen& screen = *VictoryScreen::instance();
    const int reward = (VictoryScreen::BaseReward() + VictoryScreen::LevelBonus(c.runnerLevel)) * (c.step + 1);
    EXPECT_EQ(screen.reward, reward);
    EXPECT_EQ(screen.coinLabel->text, "+" + std::to_string(reward));
    const int before = CoinManager::Instance().coinCurrency.Value();
    screen.EarnCoinsFromVictory(0);
    RunFor(3.0);
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value() - before, reward) << "pays what it showed";
}

INSTANTIATE_TEST_SUITE_P(Levels, Ladder,
                         ::testing::Values(LadderCase{"WeakestWinsTheFirst", 1, 0}, LadderCase{"JustShort", 9, 0},
                                           LadderCase{"Exactly", 10, 1}, LadderCase{"Between", 39, 2},
                                           LadderCase{"TopStep", 40, 3}, LadderCase{"FarAbove", 500, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishLineTest, TheFlashLastsAboutOneAndAHalfSecondsAtNormalSpeed) {
    PlaceLine(60.0f);
    StartRun();
    line->Win(step(0));
    RunFor(0.5);
    float midway = Top(step(0), "_BaseColor").y;  // red to white: green is the blend weight
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    RunFor(1.3);
    glm::vec4 settled = Top(step(0));
    EXPECT_EQ(settled, glm::vec4(1.0f));
    RunFor(0.5);
    EXPECT_EQ(Top(step(0)), settled);
}

}  // namespace finish_line_test
