// The runner's contacts on the track: gates, their stickmen and item pickups, met by running
// into them along the track.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "game_fixture.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/tween/tween_player.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_combat.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "ui/failed_screen.h"
#include "ui/game_manager.h"

namespace player_combat_test {

class PlayerCombatTest : public GameFixture {
protected:
    PlayerCombatTest() : GameFixture(kGameplay, 0.01) {}
    PlayerCombat& combat() { return *player().playerCombat; }
    PlayerControl& control() { return *player().playerControl; }
    float SteerX() { return control().transform().localPosition().x; }
    bool Entered(Gate& gate) { return !gate.gradient->gameObject().activeSelf(); }
    // Runs until a gate is current and then until it is not any more (the stickman was met).
    void RunThroughGate() {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(combat().currentGate); }, 5.0)) << "no gate entered";
        ASSERT_TRUE(RunUntil([&] { return !combat().currentGate; }, 2.0)) << "no stickman met";
    }
    void Pointer(InputState::EventKind kind, float x) {
        engine.input().Queue({kind, {x, 900.0f}, ""});
        Frames(1);
    }
};

struct FightCase {
    const char* name;
    int runnerLevel;
    GateType type;
    int gateLevel;
    bool wins;
};

void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class Fights : public PlayerCombatTest, public ::testing::WithParamInterface<FightCase> {};

// The same rule for both kinds of gate: at least the gate's level wins it whole, below dies.
TEST_P(Fights, TheShownLevelAgainstTheGateDecides) {
    const FightCase& c = GetParam();
    StartAt(c.runnerLevel);
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, 1), Config(c.type, c.gateLevel), Config(GateType::ENEMY, 1)}, 15.0f);
    StartRun();
    RunThroughGate();

    Gate& gate = *group.possibleGates[1];
    GateStickman& stickman = *gate.gateStickman;
    EXPECT_TRUE(Entered(gate));
    EXPECT_EQ(gate.currentLevel, c.gateLevel);
    EXPECT_TRUE(player().CurrentPlayerBody()->animator->IsTriggerSet(c.type == GateType::ALLY ? "Merge" : "Attack"));
    Animator& enemy = *stickman.CurrentPlayerBody()->animator;
    EXPECT_TRUE(enemy.IsTriggerSet("Interact"));
    if (c.wins) {
        EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
        EXPECT_TRUE(enemy.IsTriggerSet("Death"));
        EXPECT_TRUE(gate.tweenLevel->IsPlaying());
        EXPECT_EQ(Haptics("HeavyImpact"), 1);
        EXPECT_EQ(playerLevel().instantLevel, c.runnerLevel + c.gateLevel);
        RunFor(1.2);
        EXPECT_EQ(playerLevel().currentLevel, c.runnerLevel + c.gateLevel);
        EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME);
    } else {
        EXPECT_EQ(player().currentPlayerState, PlayerState::Dead);
        EXPECT_FALSE(enemy.IsTriggerSet("Death"));
        EXPECT_TRUE(stickman.impactEffect->IsAlive());
        EXPECT_EQ(Haptics("HeavyImpact"), 0);
        EXPECT_EQ(Haptics("Failure"), 2) << "one for the lost fight, one for the failed level";
        EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::FAILED);
        RunFor(1.2);
        EXPECT_TRUE(FailedScreen::instance()->gameObject().activeSelf()) << "after the death's beat";
        EXPECT_EQ(playerLevel().currentLevel, c.runnerLevel);
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << Problems();
}

INSTANTIATE_TEST_SUITE_P(
    BothKinds, Fights,
    ::testing::Values(FightCase{"EqualEnemyWins", 7, GateType::ENEMY, 7, true},
                      FightCase{"OneBelowEnemyDies", 6, GateType::ENEMY, 7, false},
                      FightCase{"AllyAboveKills", 10, GateType::ALLY, 20, false},
                      FightCase{"AllyBelowWins", 8, GateType::ALLY, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct InFlightCase {
    int gateLevel;
    bool wins;
};

class GainsInFlight : public PlayerCombatTest, public ::testing::WithParamInterface<InFlightCase> {};

// Gates are set from the level the flying orbs will bring, so the fight counts them too: shown
// at 10 with 5 more flying, the runner beats a gate of 12 or 15, not one of 16.
TEST_P(GainsInFlight, CountInTheFight) {
    StartAt(10);
    PlaceGates({Config(GateType::ENEMY, 1), Config(GateType::ENEMY, GetParam().gateLevel), Config(GateType::ENEMY, 1)}, 3.0f);
    playerLevel().IncreaseLevelFromKill(5, playerLevel().transform().position());
    StartRun();
    RunThroughGate();
    EXPECT_LT(playerLevel().currentLevel, 15) << "the orbs were still flying at the fight";
    EXPECT_EQ(player().currentPlayerState == PlayerState::Alive, GetParam().wins);
}

INSTANTIATE_TEST_SUITE_P(ShownTenFiveFlying, GainsInFlight,
                         ::testing::Values(InFlightCase{12, true}, InFlightCase{15, true}, InFlightCase{16, false}),
                         [](const auto& info) { return "gate_" + std::to_string(info.param.gateLevel); });

// The runner running down the seam between two gates touches both at once: it still enters one.
TEST_F(PlayerCombatTest, TheRunnerEntersOneGateOfAGroupOnce) {
    StartAt(5);
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, 1), Config(GateType::ALLY, 1)}, 15.0f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(combat().currentGate); }, 5.0));
    Gate& entered = *combat().currentGate;
    Gate& other = *group.possibleGates[&entered == group.possibleGates[0].TryGet() ? 1 : 0];
    EXPECT_TRUE(Entered(entered));
    EXPECT_FALSE(Entered(other));
    for (const auto& gate : group.possibleGates) EXPECT_FALSE(gate->GetComponent<Collider>()->enabled()) << gate->gameObject().name;

    // Pushed into the other gate before its stickman: nothing happens there.
    control().transform().SetLocalPosition({other.transform().localPosition().x, 0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(Entered(other));
    EXPECT_EQ(combat().currentGate.TryGet(), &entered);

    ASSERT_TRUE(RunUntil([&] { return !combat().currentGate; }, 2.0));
    RunFor(1.2);
    EXPECT_GT(SteerX() * entered.transform().localPosition().x, 0.0f) << "pulled towards the entered gate only";
    EXPECT_EQ(playerLevel().currentLevel, 6) << "one fight";
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
}

struct LaneCase {
    const char* name;
    int gates;    // in the row, each slot 5 wide
    float x;      // the runner's lateral offset while it runs into the row
    int entered;  // index of the gate taken
};

void PrintTo(const LaneCase& c, std::ostream* out) { *out << c.name; }

class Lanes : public PlayerCombatTest, public ::testing::WithParamInterface<LaneCase> {};

// The runner's centre picks the gate whose slot holds it, mirrored on both sides; a seam goes
// to the gate nearer the row's middle, and the outer slots reach to the track's edges.
TEST_P(Lanes, TheRunnersCentreChoosesTheGate) {
    const LaneCase& c = GetParam();
    StartAt(5);
    std::vector<GateConfig> configs(static_cast<size_t>(c.gates), Config(GateType::ENEMY, 1));
    GateGroup& group = PlaceGates(configs, 15.0f);
    control().transform().SetLocalPosition({c.x, 0.0f, 0.0f});
    control().Reset2();
    StartRun();
    RunThroughGate();
    for (int i = 0; i < c.gates; ++i)
        EXPECT_EQ(Entered(*group.possibleGates[static_cast<size_t>(i)]), i == c.entered) << "gate " << i;
    RunFor(1.2);
    EXPECT_EQ(playerLevel().currentLevel, 6) << "one fight";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Lanes,
    ::testing::Values(LaneCase{"ThreeLeftEdge", 3, -5.0f, 0}, LaneCase{"ThreeLeftOfLeftSeam", 3, -2.6f, 0},
                      LaneCase{"ThreeLeftSeam", 3, -2.5f, 1}, LaneCase{"ThreeInsideMiddleLeft", 3, -1.9f, 1},
                      LaneCase{"ThreeCentre", 3, 0.0f, 1}, LaneCase{"ThreeInsideMiddleRight", 3, 1.9f, 1},
                      LaneCase{"ThreeRightSeam", 3, 2.5f, 1}, LaneCase{"ThreeRightOfRightSeam", 3, 2.6f, 2},
                      LaneCase{"ThreeRightEdge", 3, 5.0f, 2}, LaneCase{"TwoLeftEdge", 2, -5.0f, 0},
                      LaneCase{"TwoLeftOfSeam", 2, -0.1f, 0}, LaneCase{"TwoSeam", 2, 0.0f, 0},
                      LaneCase{"TwoRightOfSeam", 2, 0.1f, 1}, LaneCase{"TwoRightEdge", 2, 5.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Steering is off from the gate to its stickman; a drag made meanwhile is not applied later.
TEST_F(PlayerCombatTest, NoSteeringBetweenTheGateAndItsStickman) {
    StartAt(5);
    PlaceGates({Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 1)}, 15.0f);
    StartRun();
    Pointer(InputState::EventKind::PointerDown, 500.0f);
    Pointer(InputState::EventKind::PointerMove, 525.0f);  // 25 px of 1080 x 43.2 m = one unit right
    EXPECT_FLOAT_EQ(control().desiredLocal().x, 1.0f);

    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(combat().currentGate); }, 5.0));
    EXPECT_FALSE(control().enabled());
    float before = SteerX();
    Pointer(InputState::EventKind::PointerMove, 625.0f);  // would be four more units
    EXPECT_FLOAT_EQ(control().desiredLocal().x, 1.0f);
    EXPECT_LT(SteerX(), before) << "moving towards the middle of the gate";

    float atContact = 0.0f;
    while (combat().currentGate) {
        atContact = SteerX();
        Frames(1);
    }
    EXPECT_TRUE(control().enabled());
    EXPECT_NEAR(control().desiredLocal().x, atContact, 0.05f) << "steering resumes from where the runner is";

    // The pull ends in the gate's middle, then steering glides back to its offset: no jumps.
    float last = SteerX();
    for (int i = 0; i < 80; ++i) {
        Frames(1);
        EXPECT_LT(std::abs(SteerX() - last), 0.12f) << "frame " << i;
        last = SteerX();
    }
    EXPECT_NEAR(SteerX(), control().desiredLocal().x, 0.05f);

    float desired = control().desiredLocal().x;
    Pointer(InputState::EventKind::PointerMove, 650.0f);  // one unit more
    EXPECT_NEAR(control().desiredLocal().x, desired + 1.0f, 1e-4f);
}

// A stickman whose gate is closed (here switched off, as a row is once one of its gates is
// taken) has nothing to fight for: nothing comes of running into it.
TEST_F(PlayerCombatTest, AStickmanMetWithoutAGateIsIgnored) {
    StartAt(1);
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, 50), Config(GateType::ENEMY, 50), Config(GateType::ENEMY, 50)}, 10.0f);
    Frames(1);
    Gate& middle = *group.possibleGates[1];
    middle.GetComponent<Collider>()->SetEnabled(false);
    StartRun();
    RunFor(1.5);  // past the stickman
    ASSERT_GT(player().transform().position().z, middle.gateStickman->transform().position().z + 1.0f);
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
    EXPECT_EQ(playerLevel().currentLevel, 1);
    EXPECT_EQ(playerLevel().instantLevel, 1);
    EXPECT_FALSE(middle.gateStickman->CurrentPlayerBody()->animator->IsTriggerSet("Death"));
    EXPECT_TRUE(control().enabled());
    EXPECT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), 0) << Problems();
}

struct EarlyFigureCase {
    const char* name;
    size_t touched;  // the gate whose figure is reported; the runner is in the middle lane
    bool figureFirst;  // reported before the middle gate, else after it
    bool foughtAtOnce;
};

void PrintTo(const EarlyFigureCase& c, std::ostream* out) { *out << c.name; }

class EarlyFigures : public PlayerCombatTest, public ::testing::WithParamInterface<EarlyFigureCase> {};

// One step can carry the runner through a gate's plane and into a big figure, and report the
// figure first: the row is entered then, by the runner's lane as ever. The fight is the entered
// gate's, with its own figure only: a neighbour's grown into the lane is not fought.
TEST_P(EarlyFigures, OnlyTheEnteredGatesOwnFigureIsFought) {
    const EarlyFigureCase& c = GetParam();
    StartAt(5);
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 2), Config(GateType::ENEMY, 1)}, 10.0f);
    StartRun();
    Frames(1);
    Gate& middle = *group.possibleGates[1];
    GateStickman& touched = *group.possibleGates[c.touched]->gateStickman;
    // The two reports of one step, in either order.
    Collider* reports[2] = {touched.GetComponent<Collider>(), middle.GetComponent<Collider>()};
    if (!c.figureFirst) std::swap(reports[0], reports[1]);
    for (Collider* report : reports) combat().OnTriggerEnter(*report);

    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Entered(*group.possibleGates[i]), i == 1) << "gate " << i;
    EXPECT_EQ(playerLevel().instantLevel, c.foughtAtOnce ? 7 : 5);
    EXPECT_EQ(static_cast<bool>(combat().currentGate), !c.foughtAtOnce);
    if (!c.foughtAtOnce) RunThroughGate();
    RunFor(1.2);
    EXPECT_EQ(playerLevel().currentLevel, 7) << "one fight, the middle gate's";
    EXPECT_TRUE(control().enabled());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(group.possibleGates[i]->gateStickman->CurrentPlayerBody()->animator->IsTriggerSet("Death"), i == 1) << "gate " << i;
    EXPECT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), 0) << Problems();
}

INSTANTIATE_TEST_SUITE_P(SameStep, EarlyFigures,
                         ::testing::Values(EarlyFigureCase{"ItsOwnBeforeTheGate", 1, true, true},
                                           EarlyFigureCase{"ANeighboursBeforeTheGate", 2, true, false},
                                           EarlyFigureCase{"ANeighboursAfterTheGate", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An item adds its level within one frame: a light haptic for the pickup and one per level.
TEST_F(PlayerCombatTest, AnItemPaysItsLevelsInOneFrame) {
    StartAt(4);
    GameObject* item = Spawn("prefabs/item.json", {0.0f, 0.0f, 8.0f});
    StartRun();
    int light = 0;
    for (int frame = 0; frame < 300 && item->activeSelf(); ++frame) {
        light = Haptics("LightImpact");
        Frames(1);
    }
    ASSERT_FALSE(item->activeSelf()) << "the pickup disappears";
    EXPECT_EQ(playerLevel().currentLevel, 7);
    EXPECT_EQ(playerLevel().instantLevel, 7);
    EXPECT_EQ(Haptics("LightImpact") - light, 4);
    EXPECT_EQ(Haptics("MediumImpact"), 1) << "level 5 reached on the way";
}

}  // namespace player_combat_test
