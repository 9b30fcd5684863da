// Plays every shipped level headless with the balancing bot, which drags the pointer like a
// player: each level must be winnable by reading the gates from the start levels a player
// meets and pay what it shows, in every row a wrong gate must kill, and a runner held in any
// one lane (either edge, any seam, the centre) must still meet every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/ui_types.h"
#include "balance/playthrough_bot.h"
#include "data/levels_data.h"
#include "flow/level_manager.h"
#include "platform/content/content_db.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/spline/track_follower.h"
#include "platform/store/memory_store.h"
#include "platform/ui/text_label.h"
#include "runner/gate.h"
#include "runner/gate_group.h"
#include "runner/item_pickup.h"
#include "runner/player.h"
#include "runner/player_level.h"
#include "ui/game_manager.h"
#include "ui/victory_screen.h"

namespace level_playthrough_test {

std::vector<int> LevelIndices() {
    Log::SetEcho(false);
    RegisterGameTypes();
    Engine engine;
    MemoryStore store;
    engine.SetStore(&store);
    ContentDb content(GR_SOURCE_CONTENT, engine);
    const auto* levels = content.Load<LevelsData>("records/levels_data.json");
    std::vector<int> out;
    for (int i = 0; levels && i < static_cast<int>(levels->LevelsToPlay().size()); ++i) out.push_back(i);
    return out;
}

class LevelPlaythrough : public testing::TestWithParam<int> {};

// Start level 25 is tried on the first fifteen levels only: on the longer levels after them its
// head start doubles with every row into the thousands, where the stickmen of a three-gate row
// grow wider than their slots and a row can no longer be read.
TEST_P(LevelPlaythrough, CanBeWonFromSeveralStartLevelsAndPaysWhatItShows) {
    std::vector<int> starts = {1, 7};
    if (GetParam() < 15) starts.push_back(25);
    for (int start : starts) {
        std::string where = "from " + std::to_string(start);
        PlaythroughBot bot(GR_SOURCE_CONTENT, GetParam(), start);
        RunResult run = bot.Run(Strategy::Greedy);
        ASSERT_TRUE(run.won) << where << ": lost in row " << run.failRow + 1;
        EXPECT_GT(run.finalLevel, start) << where;
        EXPECT_GT(run.coins, 0) << where;
        EXPECT_EQ(VictoryScreen::instance->coinLabel->text, "+" + std::to_string(run.coins)) << where;
        EXPECT_EQ(bot.Claim(), run.coins) << where;
    }
}

TEST_P(LevelPlaythrough, AWrongGateKillsInEveryRow) {
    int rows = PlaythroughBot(GR_SOURCE_CONTENT, GetParam(), 1).Run(Strategy::Greedy).rows;
    EXPECT_GE(rows, 2);
    for (int row = 0; row < rows; ++row) {
        PlaythroughBot bot(GR_SOURCE_CONTENT, GetParam(), 1);
        RunResult run = bot.Run(Strategy::WrongAt, row);
        EXPECT_TRUE(run.failed) << "row " << row + 1 << " has no gate that kills";
        EXPECT_EQ(run.failRow, row);
    }
}

// Holding one lane from start to finish, whatever the gates show, still meets and fights every
// row: no edge or seam slips between two gates or past a row.
TEST_P(LevelPlaythrough, EveryLaneMeetsEveryRow) {
    for (Strategy lane : {Strategy::LeftEdge, Strategy::RightEdge, Strategy::Centre, Strategy::LeftSeam, Strategy::RightSeam}) {
        PlaythroughBot bot(GR_SOURCE_CONTENT, GetParam(), 1);
        RunResult run = bot.Run(lane, -1, true);
        EXPECT_TRUE(run.won) << StrategyName(lane);
        EXPECT_GT(run.rows, 0) << StrategyName(lane);
        EXPECT_EQ(run.rowsEntered, run.rows) << StrategyName(lane);
        EXPECT_EQ(run.fights, run.rows) << StrategyName(lane);
    }
}

// A win on the ladder, the reward claimed at once, a minute on the menu: the runner waits there
// alive and stopped at the start of the next level, and the next tap starts a run that ends.
TEST(LevelPlaythroughOnce, AClaimRightAfterALadderWinLeavesAPlayableMenu) {
    PlaythroughBot bot(GR_SOURCE_CONTENT, 4, 50);  // level 5 ends on the ladder
    RunResult won = bot.Run(Strategy::Greedy);
    ASSERT_TRUE(won.won);
    ASSERT_GT(won.ladderStep, 0) << "won on the ladder";
    EXPECT_FALSE(Player::Instance().playerFollower->follow) << "the winning step stops the runner";
    EXPECT_GT(bot.Claim(), 0);
    bot.Wait(60 * 60);

    using S = GameManager::GameState;
    Player& player = Player::Instance();
    EXPECT_EQ(GameManager::Instance().currentGameState, S::MENU);
    EXPECT_EQ(player.currentPlayerState, PlayerState::Alive);
    EXPECT_FALSE(player.playerFollower->follow);
    EXPECT_EQ(player.playerFollower->percent, 0.0) << "at the start";
    EXPECT_EQ(LevelManager::Instance().Level(), 5);

    RunResult next = bot.Run(Strategy::Greedy);
    EXPECT_TRUE(next.won || next.failed) << "the next run ends";
    EXPECT_TRUE(next.won) << "and can be won";
}

// On the good route from start level 1 every body of the runner is worn by the end of one of
// the first fifteen levels, so the evolutions are met early rather than never.
TEST(LevelPlaythroughOnce, EveryBodyIsReachedWithinTheFirstFifteenLevels) {
    std::vector<int> levels = LevelIndices();
    int best = -1;
    size_t bodies = 0;
    for (int level : levels) {
        if (level >= 15) break;
        PlaythroughBot bot(GR_SOURCE_CONTENT, level, 1);
        RunResult run = bot.Run(Strategy::Greedy);
        ASSERT_TRUE(run.won) << "level " << level + 1;
        best = std::max(best, run.body);
        bodies = Player::Instance().playerLevel->bodies.size();
    }
    ASSERT_GT(bodies, 0u);
    EXPECT_EQ(best, static_cast<int>(bodies) - 1) << "the last body is not reached by level 15";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPlaythrough, testing::ValuesIn(LevelIndices()),
                         [](const testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param + 1); });

}  // namespace level_playthrough_test
