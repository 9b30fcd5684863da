// The level catalogue: which level a counter value plays, lookups by id, and the derived length
// and time of a level.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/chunk.h"
#include "data/chunk_data.h"
#include "data/gameplay_data.h"
#include "data/level_data.h"
#include "data/levels_data.h"
#include "game_fixture.h"
#include "platform/scene/spline/track_spline.h"

namespace {

// Checks the level catalogue and the level and piece records against small authored content.
// Catalogue tests load a whole JSON catalogue by name, while the length, callback and piece tests
// build their records in memory: Piece wraps a track prefab in a record, and LevelOf joins such
// records into a level with the common gameplay data. A level's length and time are read only
// after UpdateInfo or AddCallback has run. Prefabs come from one content store, so editing a
// loaded prefab's spline is seen by the records that refer to it.
class LevelsDataTest : public GameFixture {
protected:
    const LevelsData& Catalogue(const std::string& name) {
        return *Content().Load<LevelsData>("records/catalogue/" + name + ".json");
    }
    ChunkData Piece(const std::string& prefab) {
        ChunkData record;
        record.ChunkObject = Content().LoadPrefab("prefabs/track/" + prefab + ".json");
        return record;
    }
    LevelData LevelOf(std::initializer_list<ChunkData> pieces) {
        LevelData level;
        level.Chunks = pieces;
        level.SetGameplayData(Content().Load<GameplayData>("records/gameplay_data.json"));
        return level;
    }
};

// The play order is a, b, c; the pool holds d, a, a (a second record with the same id), b, c.
TEST_F(LevelsDataTest, TheCounterWalksThePlayOrderAndStartsAgainAfterTheLast) {
    const LevelsData& catalogue = Catalogue("three");
    // The counter wraps by the length of the play order, here 3: counter 3 gives 3 % 3 = 0, so "a"
    // again, and 300 % 3 = 0 gives "a" too.
    const struct {
        int level;
        const char* file;
    } cases[] = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "a"}, {4, "b"}, {300, "a"}};
    for (const auto& c : cases) {
        const LevelData* level = catalogue.GetLevelData(c.level);
        ASSERT_NE(level, nullptr) << c.level;
        // The path is compared, not the id, because two pool records share the id "a" and only the
        // path tells which one was taken.
        EXPECT_EQ(level->assetPath, std::string("records/catalogue/") + c.file + ".json") << c.level;
    }
}

// A negative counter is not wrapped round to the end, and an empty order has no length to wrap by,
// so even counter 0 throws.
TEST_F(LevelsDataTest, ANegativeCounterOrAnEmptyPlayOrderIsOutOfRange) {
    EXPECT_THROW(Catalogue("three").GetLevelData(-1), std::out_of_range);
    EXPECT_THROW(Catalogue("empty").GetLevelData(0), std::out_of_range);
}

// Unlike a bad counter this does not throw: the counter is in range but its id finds no record, so
// callers must check for null.
TEST_F(LevelsDataTest, APlayOrderIdThePoolLacksGivesNone) {
    EXPECT_EQ(Catalogue("missing_id").GetLevelData(0), nullptr);
}

TEST_F(LevelsDataTest, LookupByIdTakesTheFirstOfThePoolWhetherPlayedOrNot) {
    const LevelsData& catalogue = Catalogue("three");
    ASSERT_NE(catalogue.GetLevelData("a"), nullptr);
    EXPECT_EQ(catalogue.GetLevelData("a")->assetPath, "records/catalogue/a.json");
    ASSERT_NE(catalogue.GetLevelData("d"), nullptr);  // never played
    EXPECT_EQ(catalogue.GetLevelData("d")->Id, "d");
    // Ids are matched by exact case.
    EXPECT_EQ(catalogue.GetLevelData("A"), nullptr);
    EXPECT_EQ(catalogue.GetLevelData("nowhere"), nullptr);
}

// Ids follow the pool, not the play order, and duplicates are kept, so "d" comes first and "a"
// appears twice.
TEST_F(LevelsDataTest, LevelIdsListThePoolInOrder) {
    EXPECT_EQ(Catalogue("three").GetLevelIds(), (std::vector<std::string>{"d", "a", "a", "b", "c"}));
    EXPECT_TRUE(Catalogue("empty").GetLevelIds().empty());
}

TEST_F(LevelsDataTest, LengthAddsThePiecesPathsAndTimeDividesItByTheRunnersSpeed) {
    // Speed 10; pieces of 30 and 50, a record without a template and a template without a piece.
    LevelData level = LevelOf({Piece("straight30"), Piece("straight50"), ChunkData{}, Piece("no_chunk")});
    level.UpdateInfo();
    // 30 + 50 = 80, and 80 / 10 = 8 seconds; the two incomplete records add nothing.
    EXPECT_NEAR(level.Length, 80.0f, 1e-3f);
    EXPECT_NEAR(level.TimeToComplete, 8.0f, 1e-4f);
}

// Without gameplay data the level still measures its length; its time is unknown and logged.
TEST_F(LevelsDataTest, ALevelWithoutGameplayDataLogsInsteadOfCrashing) {
    LevelData level = LevelOf({Piece("straight30")});
    level.Id = "lonely";
    // LevelOf has already attached gameplay data, so it is taken away again here.
    level.SetGameplayData(nullptr);
    level.UpdateInfo();
    EXPECT_NEAR(level.Length, 30.0f, 1e-3f);
    EXPECT_EQ(level.TimeToComplete, 0.0f);
    EXPECT_EQ(CountLog(LogLevel::Error, {"Level lonely: no gameplay data"}), 1) << JournalText();
}

TEST_F(LevelsDataTest, AddingTheCallbackTwiceStillRecomputesOncePerChange) {
    LevelData level = LevelOf({Piece("straight30"), Piece("straight50")});
    level.AddCallback();
    level.AddCallback();
    // No UpdateInfo call was needed: AddCallback has measured the level itself.
    EXPECT_NEAR(level.Length, 80.0f, 1e-3f);
    for (const ChunkData& piece : level.Chunks) EXPECT_EQ(piece.OnUpdate.Count(), 1u);

    // The 30 piece grows to 40: its change notice brings the level up to date.
    auto& spline = *Content().LoadPrefab("prefabs/track/straight30.json")->GetComponent<TrackSpline>();
    spline.points.back().position.z = 40.0f;
    spline.Rebuild();
    int notices = 0;
    // Registered only after the count check above, which expects the level's callback to be the
    // sole listener.
    level.Chunks[0].OnUpdate.Register([&] { ++notices; });
    // Assigning the thumbnail raises OnUpdate once; the level then measures 40 + 50 = 90, which
    // takes 9 seconds at speed 10.
    level.Chunks[0].AssignThumbnail();
    EXPECT_EQ(notices, 1);
    EXPECT_NEAR(level.Length, 90.0f, 1e-3f);
    EXPECT_NEAR(level.TimeToComplete, 9.0f, 1e-4f);
    EXPECT_EQ(level.Chunks[0].ChunkThumbnail.TryGet(), level.Chunks[0].ChunkObject.TryGet());
}

// Without a template the call quietly leaves the thumbnail empty; with one, the thumbnail is the
// template object itself.
TEST_F(LevelsDataTest, AThumbnailNeedsATemplate) {
    ChunkData empty;
    empty.AssignThumbnail();
    EXPECT_FALSE(empty.ChunkThumbnail);
    ChunkData straight = Piece("straight");
    straight.AssignThumbnail();
    EXPECT_EQ(straight.ChunkThumbnail.TryGet(), straight.ChunkObject.TryGet());
}

TEST_F(LevelsDataTest, APieceIsToldApartByItsTemplate) {
    // A big gate also counts as a gate, and a template that carries no piece answers false to all
    // three questions.
    const struct {
        const char* prefab;
        bool gate, bigGate, item;
    } cases[] = {
        {"gate3", true, true, false}, {"gate1", true, false, false}, {"item", false, false, true},
        {"straight", false, false, false}, {"no_chunk", false, false, false},
    };
    for (const auto& c : cases) {
        ChunkData record = Piece(c.prefab);
        EXPECT_EQ(record.IsGate(), c.gate) << c.prefab;
        EXPECT_EQ(record.IsBigGate(), c.bigGate) << c.prefab;
        EXPECT_EQ(record.IsItem(), c.item) << c.prefab;
    }
    EXPECT_FALSE(ChunkData{}.IsGate());
    EXPECT_EQ(ChunkData{}.Chunk(), nullptr);
}

}  // namespace
