// Building a level's track: every piece starts where the previous one's path ends and faces the
// way it ends; gate pieces hand their record's gates to their group.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <glm/gtx/quaternion.hpp>

#include "data/chunk.h"
#include "data/levels_data.h"
#include "game_fixture.h"
#include "runner/gates/gate_group.h"
#include "track/gate_chunk.h"
#include "track/level_controller.h"
#include "track/level_creator.h"

namespace {

// Builds levels from content records through a LevelCreator and checks the pieces that result:
// their order, pose, record, parent and removal. Build loads a level by id and hands it to
// CreateChunks between the catalogue's start and finish records; the tests then read the pieces
// from Chunks(). GameLevel can be looked up as soon as a LevelCreator exists, with no frame run.
// Removal has two stages: the list empties at once, while the objects last until the frame ends.
class LevelCreatorTest : public GameFixture {
protected:
    const LevelsData& catalogue() { return *Content().Load<LevelsData>("records/levels_data.json"); }
    const LevelData& Level(const std::string& id) {
        return *Content().Load<LevelData>("records/levels/" + id + ".json");
    }
    // The start and finish records come on top of the level's own pieces, so a level with n
    // records gives n + 2 pieces: "bare" gives 2 and "bend", with two of its own, gives 4.
    void Build(LevelCreator& creator, const std::string& id) {
        creator.CreateChunks(Level(id), catalogue().StartPrefab(), catalogue().FinishPrefab());
    }
    // Comparing by distance lets one tolerance cover all three axes. Forward alone would leave a
    // roll around the track unnoticed, so up is compared too; its default suits pieces that lie
    // flat.
    static void ExpectPose(const Chunk& piece, glm::vec3 position, glm::vec3 forward, glm::vec3 up = {0, 1, 0}) {
        const Transform& t = piece.transform();
        EXPECT_NEAR(glm::distance(t.position(), position), 0.0f, 1e-4f) << piece.gameObject().name << " at " << t.position().x
                                                                        << ", " << t.position().y << ", " << t.position().z;
        EXPECT_NEAR(glm::distance(t.forward(), forward), 0.0f, 1e-4f) << piece.gameObject().name;
        EXPECT_NEAR(glm::distance(t.up(), up), 0.0f, 1e-4f) << piece.gameObject().name;
    }
};

TEST_F(LevelCreatorTest, TheRootIsAnEmptyGameLevelObjectCarryingTheLevelController) {
    LevelCreator creator;
    GameObject* root = GameObject::FindByPath("GameLevel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(&LevelController::Instance().gameObject(), root);
    EXPECT_TRUE(root->children().empty());
    EXPECT_TRUE(creator.Chunks().empty());
}

// Start and straight pieces end at (0, 0, 10) facing forward; the bend ends at (5, 0, 10)
// turned 90 degrees to the right.
TEST_F(LevelCreatorTest, BendsAccumulateAlongTheTrack) {
    LevelCreator creator;
    Build(creator, "bend");
    const auto& pieces = creator.Chunks();
    ASSERT_EQ(pieces.size(), 4u);
    ExpectPose(*pieces[0], {0, 0, 0}, {0, 0, 1});
    ExpectPose(*pieces[1], {0, 0, 10}, {0, 0, 1});
    // The bend starts at (0, 0, 10) and its path ends (5, 0, 10) further on, which puts the next
    // piece at (5, 0, 20) facing +x. That straight's 10 units then run along x, so the finish
    // stands at (15, 0, 20).
    ExpectPose(*pieces[2], {5, 0, 20}, {1, 0, 0});
    ExpectPose(*pieces[3], {15, 0, 20}, {1, 0, 0});
    const Transform& root = GameObject::FindByPath("GameLevel")->transform();
    for (const auto& piece : pieces) EXPECT_EQ(piece->transform().parent(), &root);
    // This compares addresses, so it holds only while a piece points at the loaded record itself
    // and loading the same id again returns the same object.
    EXPECT_EQ(pieces[1]->data(), &Level("bend").Chunks[0]);
}

// After the bend (facing +x) the slope rises 3 over 10 and leaves pitched up 45 degrees: what
// follows climbs along +x.
TEST_F(LevelCreatorTest, ASlopeAfterABendClimbsTheWayTheBendTurned) {
    LevelCreator creator;
    Build(creator, "climb");
    const auto& pieces = creator.Chunks();
    ASSERT_EQ(pieces.size(), 5u);
    // Sine and cosine of 45 degrees, about 0.7071: the climbing direction is (h, h, 0), and the up
    // vector tilts back to (-h, h, 0) to stay at a right angle to it.
    const float h = std::sqrt(0.5f);
    ExpectPose(*pieces[2], {5, 0, 20}, {1, 0, 0});
    // The slope starts at (5, 0, 20) and adds 10 along +x and 3 upwards. The next piece is 10 long
    // along the pitched direction, so the finish lands near (22.07, 10.07, 20).
    ExpectPose(*pieces[3], {15, 3, 20}, {h, h, 0}, {-h, h, 0});
    ExpectPose(*pieces[4], {15 + 10 * h, 3 + 10 * h, 20}, {h, h, 0}, {-h, h, 0});
}

TEST_F(LevelCreatorTest, ALevelWithoutPiecesOfItsOwnIsTheStartAndTheFinish) {
    LevelCreator creator;
    Build(creator, "bare");
    const auto& pieces = creator.Chunks();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPose(*pieces[0], {0, 0, 0}, {0, 0, 1});
    ExpectPose(*pieces[1], {0, 0, 10}, {0, 0, 1});
    EXPECT_EQ(pieces[0]->data(), &catalogue().StartPrefab());
    EXPECT_EQ(pieces[1]->data(), &catalogue().FinishPrefab());
}

TEST_F(LevelCreatorTest, OneRecordPlacedTwiceGivesTwoPiecesSharingIt) {
    LevelCreator creator;
    const ChunkData& start = catalogue().StartPrefab();
    // The start record also serves as the finish, so a creator that looked pieces up by record
    // would return one object where two are needed.
    creator.CreateChunks(Level("bare"), start, start);
    const auto& pieces = creator.Chunks();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NE(pieces[0].TryGet(), pieces[1].TryGet());
    EXPECT_EQ(pieces[0]->data(), &start);
    EXPECT_EQ(pieces[1]->data(), &start);
}

TEST_F(LevelCreatorTest, RemovingTheLevelEmptiesTheListAtOnceAndThePiecesGoAtTheEndOfTheFrame) {
    LevelCreator creator;
    Build(creator, "one");
    // A copy, because DeleteOldLevelIfCreated empties the creator's own list and the references
    // are still needed to follow the objects.
    std::vector<Ref<Chunk>> built = creator.Chunks();
    creator.DeleteOldLevelIfCreated();
    EXPECT_TRUE(creator.Chunks().empty());
    // Until the frame ends a reference still resolves to its piece, which already reports itself
    // destroyed; after the frame the same reference tests false.
    for (const auto& piece : built) EXPECT_TRUE(piece && piece->destroyed());
    Frames(1);
    for (const auto& piece : built) EXPECT_FALSE(piece);
    EXPECT_TRUE(GameObject::FindByPath("GameLevel")->children().empty());
}

// The record gives (ENEMY 5, ALLY 3, ENEMY 8); the first two trade places in about half of the builds.
TEST_F(LevelCreatorTest, AGatePieceWritesTheRecordsGatesIntoItsGroupAndSometimesSwapsTheFirstTwo) {
    LevelCreator creator;
    const int builds = 200;
    int swapped = 0;
    for (int i = 0; i < builds; ++i) {
        // Index 1 below is the first piece after the start, which is the gate piece of this level.
        Build(creator, "gates");
        const GateChunk* piece = dynamic_cast<const GateChunk*>(creator.Chunks().at(1).TryGet());
        ASSERT_NE(piece, nullptr);
        const std::vector<GateConfig>& gates = piece->GateGroup->gates;
        ASSERT_EQ(gates.size(), 3u);
        // Type and level are checked together, so a swap that moved only one of the two would
        // match neither case.
        const bool kept = gates[0].gateType == GateType::ENEMY && gates[0].level == 5 && gates[1].gateType == GateType::ALLY &&
                          gates[1].level == 3;
        const bool traded = gates[0].gateType == GateType::ALLY && gates[0].level == 3 &&
                            gates[1].gateType == GateType::ENEMY && gates[1].level == 5;
        ASSERT_TRUE(kept || traded) << "build " << i;
        EXPECT_EQ(gates[2].gateType, GateType::ENEMY);
        EXPECT_EQ(gates[2].level, 8);
        swapped += traded ? 1 : 0;
        creator.DeleteOldLevelIfCreated();
        // Lets the removed pieces go before the next build, so 200 builds do not pile up in one
        // frame.
        Frames(1);
    }
    // The count must lie strictly between 70 and 130. With even odds the mean is 100 and the
    // standard deviation about 7, so each limit is over four deviations away and a chance failure
    // is rare.
    EXPECT_GT(swapped, builds * 35 / 100);
    EXPECT_LT(swapped, builds * 65 / 100);
    // The template keeps its authored gates.
    const auto* tmpl = Content().LoadPrefab("prefabs/track/gate3.json")->GetComponent<GateChunk>();
    // The record's first two gates have levels 5 and 3, so finding 100 here shows that the builds
    // wrote to their own copies and not to the shared template.
    EXPECT_EQ(tmpl->GateGroup->gates[0].level, 100);
}

TEST_F(LevelCreatorTest, ARecordWithoutAPieceStopsTheBuildThere) {
    LevelCreator creator;
    EXPECT_THROW(Build(creator, "broken"), std::runtime_error);
    EXPECT_EQ(creator.Chunks().size(), 2u);  // the start and the first straight stand
}

TEST_F(LevelCreatorTest, AGateGroupWithFewerThanTwoGatesStopsTheBuild) {
    LevelCreator creator;
    // Unlike the record without a piece, this one does yield an object, and it is already in the
    // list when writing its gates throws; hence three entries here and two there.
    EXPECT_THROW(Build(creator, "small_gate"), std::out_of_range);
    // The pieces before it stay, and the failed one is listed too, so the next build removes it.
    ASSERT_EQ(creator.Chunks().size(), 3u);
    EXPECT_TRUE(creator.Chunks().back()->gameObject().GetComponent<GateChunk>() != nullptr);
}

}  // namespace
