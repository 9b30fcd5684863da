// Gate groups: the row's layout and colours, and the gates' levels fixed once when the runner
// comes near.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "game_fixture.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/player_level.h"

namespace gate_group_test {

// Each test sets the runner's levels, places a row of gates a chosen distance ahead, steps frames
// and then reads the public state of the group and its gates. SetUp loads the scene and runs one
// frame before a test body starts. A row placed 20 ahead is set up within one frame, while rows at
// 45 or 60 still await set-up, so the distance decides which phase a test sees. Layout and colours
// are checked in the waiting phase, levels and cues after set-up.
class GateGroupTest : public GameFixture {
protected:
    GateGroupTest() : GameFixture(kGameplay, 0.01) {}
    void SetUp() override {
        Load();
        Frames(1);
    }
    const MaterialsData& materials() { return DataManager::Instance().GameData().MaterialsData(); }
    const Material* Tower(GateType type) { return type == GateType::ALLY ? materials().blueTowerMaterial : materials().redTowerMaterial; }
};

// With forceValues off, expected is instantLevel plus configured, held between 1 and 9999999. With
// it on, expected is configured itself, even at zero or below.
struct LevelCase {
    const char* name;
    int instantLevel;
    int configured;
    bool forceValues;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LevelCase; without it a failure prints the parameter as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class GateLevels : public GateGroupTest, public ::testing::WithParamInterface<LevelCase> {};

// A gate's level is relative to the level the runner will have, gains in flight included.
TEST_P(GateLevels, AreFixedFromTheRunnersInstantLevel) {
    const LevelCase& c = GetParam();
    // Written before the row is placed, because the set-up in the next frame reads it and the
    // levels do not follow it afterwards.
    playerLevel().instantLevel = c.instantLevel;
    // One gate of each type with the same configured value: both must reach the same level, so the
    // type plays no part in the sum.
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, c.configured), Config(GateType::ALLY, c.configured)}, 20.0f, c.forceValues);
    Frames(1);
    ASSERT_TRUE(group.setup);
    for (int i = 0; i < 2; ++i) {
        Gate& gate = *group.possibleGates[static_cast<size_t>(i)];
        EXPECT_EQ(gate.currentLevel, c.expected);
        EXPECT_EQ(gate.levelLabel->text, std::to_string(c.expected));
        EXPECT_TRUE(gate.levelParent->gameObject().activeSelf());
        const float k = PlayerLevel::ScaleFor(c.expected);  // the stickman grows as a runner of its level
        // After one frame the growth is still running, so the tween's end value is compared and
        // not the stickman's scale.
        EXPECT_EQ(gate.tweenScale->FirstEnd(), glm::vec4(k, k, k, 0.0f));
        EXPECT_TRUE(gate.tweenScale->IsPlaying());
    }
}

// Worked through: 3 - 5 = -2 is raised to 1, 3 + 4 gives 7, and 9999990 + 100 = 10000090 is cut to
// 9999999. The forced cases ignore the runner's 3 and skip the lower bound, so 0 and -4 stay as
// they are. The case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Offsets, GateLevels,
                         ::testing::Values(LevelCase{"BelowOneIsOne", 3, -5, false, 1}, LevelCase{"Offset", 3, 4, false, 7},
                                           LevelCase{"CappedAtTheTop", 9999990, 100, false, 9999999},
                                           LevelCase{"ForcedZero", 3, 0, true, 0}, LevelCase{"ForcedNegative", 3, -4, true, -4},
                                           LevelCase{"ForcedAsConfigured", 3, 12, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The number says whether the runner beats the gate now, ally or enemy alike, and changes as
// the runner's level passes the gate's: the level the fight counts, with the gains still flying.
TEST_F(GateGroupTest, EachGatesCueFollowsTheRunnersLevel) {
    // Set once and not written again by the test, while instantLevel goes 4, 6, 3 below; the cues
    // have to follow the latter.
    playerLevel().currentLevel = 4;
    GateGroup& group = PlaceGates({Config(GateType::ALLY, 6), Config(GateType::ENEMY, 4)}, 20.0f);
    Frames(1);
    Gate& ally = *group.possibleGates[0];
    Gate& enemy = *group.possibleGates[1];
    TextLabel* badge = GameObject::Create("Badge")->AddComponent<TextLabel>();
    // Attached after the set-up frame, so the badge gets its text from the per-frame cue update
    // and not from the set-up.
    ally.cueLabel = badge;
    playerLevel().instantLevel = 4;
    Frames(1);
    EXPECT_FALSE(ally.Beatable());
    EXPECT_EQ(ally.levelLabel->color, ally.loseColor);
    EXPECT_EQ(badge->text, "\u2717");
    EXPECT_TRUE(enemy.Beatable()) << "an equal level wins";
    EXPECT_EQ(enemy.levelLabel->color, enemy.beatColor);

    // Reaching the ally's 6 exactly is enough, as the comparison includes equality.
    playerLevel().instantLevel = 6;
    Frames(1);
    EXPECT_TRUE(ally.Beatable());
    EXPECT_EQ(ally.levelLabel->color, ally.beatColor);
    EXPECT_EQ(badge->text, "\u2713");
    EXPECT_EQ(badge->color, ally.beatColor);

    // A drop counts too: 3 is below both 6 and 4, so a gate that was beatable turns back to the
    // losing colour.
    playerLevel().instantLevel = 3;
    Frames(1);
    EXPECT_EQ(ally.levelLabel->color, ally.loseColor);
    EXPECT_EQ(enemy.levelLabel->color, enemy.loseColor);
}

TEST_F(GateGroupTest, GatesWaitForTheRunnerAndThenKeepTheirLevels) {
    GateGroup& group = PlaceGates({Config(GateType::ENEMY, 4), Config(GateType::ALLY, 6)}, 45.0f, false);
    Frames(1);
    Gate& gate = *group.possibleGates[0];
    EXPECT_FALSE(group.setup);
    EXPECT_EQ(gate.gateStickman->transform().localScale(), glm::vec3(0.0f)) << "no stickman before the set-up";
    EXPECT_FALSE(gate.levelParent->gameObject().activeSelf()) << "no number before the set-up";
    EXPECT_EQ(gate.levelLabel->text, "4") << "the hidden label holds the configured level";
    EXPECT_EQ(gate.left->material, materials().redTowerMaterial) << "colours are shown at once";

    // The limit is inclusive: a row at 30 is set up, not only one nearer than that.
    group.transform().SetPosition({0.0f, 0.0f, 30.0f});  // exactly the set-up distance
    Frames(1);
    ASSERT_TRUE(group.setup);
    // Configured 4 and 6 become 5 and 7, both offset by the runner's starting level of 1.
    EXPECT_EQ(gate.currentLevel, 5);
    EXPECT_EQ(group.possibleGates[1]->currentLevel, 7);
    // Long enough for the growth tween to end, so the scale itself can be compared here.
    RunFor(0.3);
    EXPECT_EQ(gate.gateStickman->transform().localScale(), glm::vec3(PlayerLevel::ScaleFor(5)));

    // A second set-up must change nothing: recomputing from 40 would give 44 instead of 5.
    playerLevel().instantLevel = 40;
    group.Setup();
    Frames(1);
    EXPECT_EQ(gate.currentLevel, 5);
    EXPECT_EQ(gate.levelLabel->text, "5");
}

// Expected local x of each gate from left to right, and the distance of either tower from the
// row's centre.
struct LayoutCase {
    int gates;
    std::vector<float> x;
    float tower;
};

class Layouts : public GateGroupTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, RowIsCentredBetweenItsTowers) {
    const LayoutCase& c = GetParam();
    std::vector<GateConfig> configs(static_cast<size_t>(c.gates), Config(GateType::ENEMY, 1));
    GateGroup& group = PlaceGates(configs, 60.0f);
    Frames(1);
    for (size_t i = 0; i < c.x.size(); ++i) {
        EXPECT_EQ(group.possibleGates[i]->transform().localPosition(), glm::vec3(c.x[i], 0.0f, 0.0f)) << "gate " << i;
        EXPECT_TRUE(group.possibleGates[i]->gameObject().activeSelf());
    }
    EXPECT_EQ(group.towerLeft->transform().localPosition(), glm::vec3(-c.tower, -2.0f, 0.0f));
    EXPECT_EQ(group.towerRight->transform().localPosition(), glm::vec3(c.tower, -2.0f, 0.0f));
    // Posts stand at the slot's edges, inset by half a post.
    Gate& gate = *group.possibleGates[0];
    // Gates are 5 apart, so a slot's edge lies 2.5 from its centre; a post centred at 2.25 is
    // inset by 0.25, half of a post 0.5 wide.
    EXPECT_FLOAT_EQ(gate.left->transform().localPosition().x, -2.25f);
    EXPECT_FLOAT_EQ(gate.right->transform().localPosition().x, 2.25f);
    EXPECT_EQ(gate.right->transform().localScale(), gate.left->transform().localScale());
}

// Two slots of 5 reach 5 to either side and three reach 7.5; the towers stand 1 further out, at 6
// and 8.5.
INSTANTIATE_TEST_SUITE_P(DefaultSizes, Layouts,
                         ::testing::Values(LayoutCase{2, {-2.5f, 2.5f}, 6.0f}, LayoutCase{3, {-5.0f, 0.0f, 5.0f}, 8.5f}));

TEST_F(GateGroupTest, EachGateAndTowerWearsItsKindsColours) {
    GateGroup& group = PlaceGates({Config(GateType::ALLY, 1), Config(GateType::ENEMY, 1), Config(GateType::ENEMY, 1)}, 60.0f);
    Frames(1);
    // Each tower matches the gate at its own end of the row: the ally on the left, an enemy on the
    // right.
    EXPECT_EQ(group.towerLeft->material, materials().blueTowerMaterial);
    EXPECT_EQ(group.towerRight->material, materials().redTowerMaterial);
    Gate& ally = *group.possibleGates[0];
    Gate& enemy = *group.possibleGates[1];
    EXPECT_EQ(ally.left->material, materials().blueTowerMaterial);
    EXPECT_EQ(ally.right->material, materials().blueTowerMaterial);
    EXPECT_EQ(ally.gradient->material, materials().blueGradientMaterial);
    EXPECT_EQ(enemy.left->material, materials().redTowerMaterial);
    EXPECT_EQ(enemy.right->material, materials().redTowerMaterial);
    EXPECT_EQ(enemy.gradient->material, materials().redGradientMaterial);
}

// A new row of the gate types must come with materials of its own in the content, or its gates
// would look like another type's (or draw nothing).
TEST_F(GateGroupTest, EveryGateTypeWearsMaterialsOfItsOwn) {
    for (const GateTypeInfo& type : kGateTypes) {
        // The table holds pointers to members of MaterialsData, so each type's row names the field
        // to read and this loop covers added types unchanged.
        const Material* tower = materials().*type.tower;
        const Material* gradient = materials().*type.gradient;
        EXPECT_NE(tower, nullptr) << type.name;
        EXPECT_NE(gradient, nullptr) << type.name;
        for (const GateTypeInfo& other : kGateTypes) {
            // Skips the row itself by address and not by name, so two rows sharing a name are
            // still compared and caught.
            if (&other == &type) continue;
            EXPECT_NE(other.name, type.name);
            EXPECT_NE(materials().*other.tower, tower) << type.name << " and " << other.name;
            EXPECT_NE(materials().*other.gradient, gradient) << type.name << " and " << other.name;
        }
    }
}

}  // namespace gate_group_test
