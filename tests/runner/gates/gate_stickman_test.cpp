// Gate stickmen wear the body of their gate's level (thresholds 5, 15, 30) and play the
// encounter.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/particles/particle_effect.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/player_body.h"

namespace gate_stickman_test {

// Checks what a gate's stickman shows and does: the body picked for a level, the pose for the
// gate's kind, and the order of events in a kill. Tests take a gate from GateAt, which places a
// new row and runs one frame before handing it over, then read the stickman's state or call it
// directly.
class GateStickmanTest : public GameFixture {
protected:
    GateStickmanTest() : GameFixture(kGameplay, 0.01) {}
    void SetUp() override {
        Load(kWideThresholdsScene);
        Frames(1);
    }
    // A set-up gate of the given kind and level.
    Gate& GateAt(int level, GateType type = GateType::ENEMY) {
        // Two equal gates go into the row, so anything logged once per gate appears twice; the log
        // count in BodyChoice relies on this.
        GateGroup& group = PlaceGates({Config(type, level), Config(type, level)}, 10.0f);
        Frames(1);
        return *group.possibleGates[0];
    }
    // Gives -1 when no body or more than one is active, so a match with an index also proves that
    // the other bodies are hidden.
    static int ShownBody(const GateStickman& stickman) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < stickman.bodies.size(); ++i)
            if (stickman.bodies[i]->gameObject().activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    }
};

class BodyChoice : public GateStickmanTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Four bodies for three thresholds: from the last threshold on a stickman wears the last body,
// the one the runner wears there too.
TEST_P(BodyChoice, FirstThresholdAboveTheLevelOrTheLastBody) {
    auto [level, body] = GetParam();
    GateStickman& stickman = *GateAt(level).gateStickman;
    EXPECT_EQ(stickman.currentPlayerBody, body);
    EXPECT_EQ(ShownBody(stickman), body);
    EXPECT_EQ(CountLog(LogLevel::Info, {"currentPlayerBody" + std::to_string(body)}), 2) << "one line per gate";
}

// Pairs of level and expected body. Each threshold is tried with the level just below it: 4 still
// gives body 0, while 5 already gives body 1.
INSTANTIATE_TEST_SUITE_P(Thresholds5_15_30, BodyChoice,
                         ::testing::Values(std::pair{4, 0}, std::pair{5, 1}, std::pair{14, 1}, std::pair{15, 2},
                                           std::pair{29, 2}, std::pair{30, 3}, std::pair{5000, 3}));

TEST_F(GateStickmanTest, ASecondSetUpShowsOnlyTheNewBody) {
    Gate& gate = GateAt(3);
    GateStickman& stickman = *gate.gateStickman;
    ASSERT_EQ(ShownBody(stickman), 0);
    // 20 lies between the thresholds 15 and 30, hence body 2. Had body 0 stayed active as well,
    // ShownBody would return -1.
    gate.currentLevel = 20;
    stickman.Setup(gate);
    EXPECT_EQ(ShownBody(stickman), 2);
}

TEST_F(GateStickmanTest, ThePoseFollowsTheGatesKind) {
    EXPECT_TRUE(GateAt(3, GateType::ENEMY).gateStickman->CurrentPlayerBody()->animator->GetBool("IsEnemy"));
    EXPECT_FALSE(GateAt(3, GateType::ALLY).gateStickman->CurrentPlayerBody()->animator->GetBool("IsEnemy"));
}

TEST_F(GateStickmanTest, KillTellsItsListenersBeforeTheEffectAndTheDeath) {
    GateStickman& stickman = *GateAt(8).gateStickman;
    Animator& animator = *stickman.CurrentPlayerBody()->animator;
    // The flags start opposite to what is expected, so the test fails if the listener never runs.
    bool heard = false, effectBefore = true, deathBefore = true;
    stickman.onKill.Register([&] {
        heard = true;
        effectBefore = stickman.impactEffect->IsAlive();
        deathBefore = animator.IsTriggerSet("Death");
    });
    stickman.Kill();
    EXPECT_TRUE(heard);
    EXPECT_FALSE(effectBefore);
    EXPECT_FALSE(deathBefore);
    EXPECT_TRUE(stickman.impactEffect->IsAlive());
    EXPECT_TRUE(animator.IsTriggerSet("Death"));
}

}  // namespace gate_stickman_test
