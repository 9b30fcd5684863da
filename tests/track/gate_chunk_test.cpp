// A gate piece hands its record's gate types and levels to its group, trading the first two
// sides with even odds; the group then colours its towers after the order it got.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/chunk_data.h"
#include "data/data_manager.h"
#include "game_fixture.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "runner/gates/gate_group.h"
#include "track/gate_chunk.h"

namespace gate_chunk_test {

class GateChunkTest : public GameFixture {
protected:
    GateChunkTest() : GameFixture(kGameplay, 0.01) {}
    void SetUp() override {
        Load();
        Frames(1);
        record.Type1 = GateType::ENEMY;
        record.GateLevel1 = 5;
        record.Type2 = GateType::ALLY;
        record.GateLevel2 = 3;
        record.Type3 = GateType::ENEMY;
        record.GateLevel3 = 8;
    }
    // A piece whose group has `gates` configurations, set up from the record.
    GateGroup& Build(int gates, float z = 60.0f) {
        std::vector<GateConfig> authored(static_cast<size_t>(gates), Config(GateType::ALLY, -1));
        GateGroup& group = PlaceGates(authored, z);
        GateChunk* piece = GameObject::Create("Piece")->AddComponent<GateChunk>();
        piece->GateGroup = &group;
        piece->Init(record);
        return group;
    }
    static bool Is(const GateConfig& c, GateType type, int level) { return c.gateType == type && c.level == level; }

    ChunkData record;
};

TEST_F(GateChunkTest, TheFirstTwoTradePlacesInAboutHalfTheBuildsAndTheThirdStays) {
    int swapped = 0;
    const int builds = 400;
    for (int i = 0; i < builds; ++i) {
        GateGroup& group = Build(3);
        const auto& g = group.gates;
        ASSERT_EQ(g.size(), 3u);
        bool kept = Is(g[0], GateType::ENEMY, 5) && Is(g[1], GateType::ALLY, 3);
        bool traded = Is(g[0], GateType::ALLY, 3) && Is(g[1], GateType::ENEMY, 5);
        ASSERT_TRUE(kept || traded) << "build " << i;
        EXPECT_TRUE(Is(g[2], GateType::ENEMY, 8));
        swapped += traded ? 1 : 0;
        GameObject::Destroy(&group.gameObject());
    }
    EXPECT_GT(swapped, builds * 4 / 10);
    EXPECT_LT(swapped, builds * 6 / 10);
}

TEST_F(GateChunkTest, ATwoGateGroupTakesOnlyTwoAndFewerThanTwoIsAnError) {
    GateGroup& pair = Build(2);
    ASSERT_EQ(pair.gates.size(), 2u);
    EXPECT_TRUE(Is(pair.gates[0], GateType::ENEMY, 5) || Is(pair.gates[1], GateType::ENEMY, 5));
    EXPECT_THROW(Build(1), std::out_of_range);
}

// An ally and an enemy gate: the left tower wears the colour of whichever gate ended up left.
TEST_F(GateChunkTest, TowersFollowTheOrderAfterTheTrade) {
    const MaterialsData& materials = DataManager::Instance().GameData().MaterialsData();
    std::vector<GateGroup*> groups;
    for (int i = 0; i < 12; ++i) groups.push_back(&Build(2, 60.0f + 10.0f * static_cast<float>(i)));
    Frames(1);  // the groups lay themselves out
    int allyLeft = 0;
    for (GateGroup* group : groups) {
        bool ally = group->gates[0].gateType == GateType::ALLY;
        allyLeft += ally ? 1 : 0;
        EXPECT_EQ(group->towerLeft->material, ally ? materials.blueTowerMaterial : materials.redTowerMaterial);
        EXPECT_EQ(group->towerRight->material, ally ? materials.redTowerMaterial : materials.blueTowerMaterial);
    }
    EXPECT_GT(allyLeft, 0);
    EXPECT_LT(allyLeft, 12);
}

}  // namespace gate_chunk_test
