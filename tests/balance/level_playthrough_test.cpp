// Plays every shipped level headless with the balancing bot, which drags the pointer like a
// player: each level must be winnable by reading the gates from the start levels a player
// meets and pay what it shows, in every row a wrong gate must kill, the route taken must show
// in the result, and a runner held in any one lane (either edge, any seam, the centre) must
// still meet every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balance/playthrough_bot.h"
#include "balance/strategy_spread.h"
#include "data/levels_data.h"
#include "flow/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/ui/text_label.h"
#include "platform/store/memory_store.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/item_pickup.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"
#include "ui/game_manager.h"
#include "ui/ui_types.h"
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

// A gate set up as beatable stays beatable when the runner reaches it, however big the head
// start: reading the gates wins every level from a fresh start, a few upgrades and a big
// purchase, taking the strongest gate or the weakest; and the victory screen pays what it shows
// and says how the reward was made.
TEST_P(LevelPlaythrough, CanBeWonFromSeveralStartLevelsAndPaysWhatItShows) {
    for (int start : {1, 7, 25, 250}) {
        for (Strategy strategy : {Strategy::Greedy, Strategy::Cautious}) {
            std::string where = "from " + std::to_string(start) + ", " + StrategyName(strategy);
            PlaythroughBot bot(GR_SOURCE_CONTENT, GetParam(), start);
            RunResult run = bot.Run(strategy);
            ASSERT_TRUE(run.won) << where << ": lost in row " << run.failRow + 1;
            EXPECT_GT(run.finalLevel, start) << where;
            EXPECT_GT(run.coins, 0) << where;
            const VictoryScreen& screen = *VictoryScreen::instance();
            EXPECT_EQ(screen.coinLabel->text, "+" + std::to_string(run.coins)) << where;
            const std::string made = std::to_string(VictoryScreen::BaseReward()) + " + " +
                                     std::to_string(VictoryScreen::LevelBonus(run.finalLevel)) + " FOR LEVEL " +
                                     std::to_string(run.finalLevel);
            EXPECT_EQ(screen.breakdownLabel->text, run.ladderStep > 1 ? "(" + made + ") x" + std::to_string(run.ladderStep) : made)
                << where;
            EXPECT_EQ(bot.Claim(), run.coins) << where;
        }
    }
}

// The route matters: from the third level on, from a fresh start as from a big head start, the
// strategies that win end far apart in level (the strongest gates double the runner row after
// row, the safe ones add next to nothing: at least twice the level) and apart in coins (at
// least a tenth more: early plain finishes pay mostly their base), and a held lane does not win
// them all.
TEST_P(LevelPlaythrough, StrategiesEndClearlyApart) {
    if (GetParam() < 2) GTEST_SKIP() << "the first two levels teach the rule";
    for (int start : {1, 25, 250}) {
        std::vector<RunResult> runs;
        int lanesWon = 0;
        for (Strategy strategy : {Strategy::Greedy, Strategy::Cautious, Strategy::LeftEdge, Strategy::Centre, Strategy::RightEdge}) {
            runs.push_back(PlaythroughBot(GR_SOURCE_CONTENT, GetParam(), start).Run(strategy));
            if (HoldsALane(strategy) && runs.back().won) ++lanesWon;
        }
        const StrategySpread spread = StrategySpread::Of(runs);
        EXPECT_GE(spread.highWonFinal, 2 * spread.lowWonFinal) << "from " << start;
        EXPECT_GE(10 * spread.highWonCoins, 11 * spread.lowWonCoins) << "from " << start;
        EXPECT_LT(lanesWon, 3) << "from " << start;
    }
}

// From the first piece to the finish a level takes 20 to 45 seconds on the good route.
TEST_P(LevelPlaythrough, TakesTwentyToFortyFiveSeconds) {
    RunResult run = PlaythroughBot(GR_SOURCE_CONTENT, GetParam(), 1).Run(Strategy::Greedy);
    ASSERT_TRUE(run.won);
    EXPECT_GE(run.seconds, 20.0);
    EXPECT_LE(run.seconds, 45.0);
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

// Every row is fought and the finish reached, from a fresh start and from big head starts
// (whose figures grow big enough to be touched in the step that enters their gate), at 60
// frames a second, at 10 and at the engine's longest frame (a third of a second, which carries
// the runner past a small figure or the plain finish's line without a touch).
TEST(LevelPlaythroughOnce, EveryRowIsFoughtAndTheFinishReachedFromAnyStartLevelAtAnyFrameTime) {
    for (int level : {4, 19, 20})  // levels 5, 20 and 21: three to six rows, ladder, plain, ladder
        for (int start : {1, 25, 250})
            for (double frame : {1.0 / 60.0, 0.1, 1.0 / 3.0}) {
                std::string where = "level " + std::to_string(level + 1) + " from " + std::to_string(start) + " at " +
                                    std::to_string(frame) + " s a frame";
                RunResult run = PlaythroughBot(GR_SOURCE_CONTENT, level, start, frame).Run(Strategy::Greedy);
                EXPECT_TRUE(run.won) << where;
                EXPECT_EQ(run.rowsEntered, run.rows) << where;
                EXPECT_EQ(run.fights, run.rows) << where;
            }
}

// On the good route from start level 1 the bodies come one after another across the thirty
// levels: each a few levels after the one before, the last not before level 25.
TEST(LevelPlaythroughOnce, TheBodiesComeAcrossTheThirtyLevels) {
    std::vector<int> firstLevelOf;  // per body, the first level (from 1) that ends wearing it
    int bodies = 0;
    for (int level : LevelIndices()) {
        PlaythroughBot bot(GR_SOURCE_CONTENT, level, 1);
        RunResult run = bot.Run(Strategy::Greedy);
        ASSERT_TRUE(run.won) << "level " << level + 1;
        bodies = static_cast<int>(Player::Instance().playerLevel->bodies.size());
        while (static_cast<int>(firstLevelOf.size()) <= run.body) firstLevelOf.push_back(level + 1);
    }
    ASSERT_EQ(static_cast<int>(firstLevelOf.size()), bodies) << "every body is worn by some level";
    for (size_t body = 1; body < firstLevelOf.size(); ++body)
        EXPECT_GE(firstLevelOf[body], firstLevelOf[body - 1] + 3) << "body " << body + 1;
    EXPECT_GE(firstLevelOf.back(), 25) << "the last body";
}

// The menu shows the runner in the body of the bought start level, every threshold counted, and
// a gate stickman of that level wears the same body.
TEST(LevelPlaythroughOnce, TheMenuShowsTheBodyOfTheStartLevel) {
    struct Case {
        int start, body;
    };
    for (const Case& c : {Case{1, 0}, Case{9, 0}, Case{10, 1}, Case{30, 2}, Case{119, 3}, Case{120, 4}, Case{250, 5}}) {
        PlaythroughBot bot(GR_SOURCE_CONTENT, 0, c.start);
        bot.Wait(10);
        const PlayerLevel& level = *Player::Instance().playerLevel;
        EXPECT_EQ(level.currentLevel, c.start);
        EXPECT_EQ(level.currentIndex, c.body) << "start level " << c.start;
        EXPECT_TRUE(level.bodies[static_cast<size_t>(c.body)]->gameObject().activeSelf()) << "start level " << c.start;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPlaythrough, testing::ValuesIn(LevelIndices()),
                         [](const testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param + 1); });

}  // namespace level_playthrough_test
