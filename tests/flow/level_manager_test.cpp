// The persisted level counter and the building of the level it selects.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/chunk.h"
#include "data/chunk_data.h"
#include "data/data_manager.h"
#include "data/levels_data.h"
#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "ui/menu_screen.h"

namespace {

class LevelManagerTest : public GameFixture {
protected:
    void StartOnMenu(int storedLevel) {
        // Stored before the load, because by the end of the first frame the level this counter
        // selects is already built.
        save.SetInt("Level", storedLevel);
        Load();
        Frames(1);
        ASSERT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), 0) << JournalText();
    }
    const LevelsData& Catalogue() { return DataManager::Instance().GameData().LevelsData(); }
    // Whether the built pieces between start and finish are those of the level with `id`.
    void ExpectBuilt(const std::string& id) {
        const LevelData* level = Catalogue().GetLevelData(id);
        ASSERT_NE(level, nullptr);
        std::vector<Chunk*> pieces = Pieces();
        // The two extra pieces are the start and the finish.
        ASSERT_EQ(pieces.size(), level->Chunks.size() + 2) << id;
        EXPECT_EQ(pieces.front()->data(), &Catalogue().StartPrefab());
        // Compares addresses: a piece points at the catalogue's own chunk data, so equal pointers
        // prove which level it came from.
        for (size_t i = 0; i < level->Chunks.size(); ++i) EXPECT_EQ(pieces[i + 1]->data(), &level->Chunks[i]) << id;
        EXPECT_EQ(pieces.back()->data(), &Catalogue().FinishPrefab());
    }
};

// The play order holds "one", "bend", "bare"; after the last it starts again from the first.
TEST_F(LevelManagerTest, TheCounterChoosesTheLevelToBuildAndTheNumberShown) {
    // The stored counter is zero-based and the shown number is one higher; the level is the
    // counter modulo 3, so 7 shows 8 and builds entry 1, "bend".
    const struct {
        int stored;
        const char* text;
        const char* built;
    } cases[] = {{0, "1", "one"}, {1, "2", "bend"}, {2, "3", "bare"}, {3, "4", "one"}, {7, "8", "bend"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        StartOnMenu(c.stored);
        EXPECT_EQ(levels().Level(), c.stored);
        EXPECT_EQ(levels().GetLevelText(), c.text);
        EXPECT_EQ(menu().levelLabel->text, std::string("LEVEL ") + c.text);
        ExpectBuilt(c.built);
    }
}

TEST_F(LevelManagerTest, NextLevelStoresTheAdvanceBeforeItsListenersRun) {
    StartOnMenu(0);
    std::vector<std::optional<int32_t>> seen;
    // Saved reads through a second connection, so the listener sees the new value only if it is
    // already in the file.
    levels().onIncreaseLevel.Register([&] { seen.push_back(Saved("Level")); });
    levels().NextLevel();
    levels().NextLevel();
    EXPECT_EQ(seen, (std::vector<std::optional<int32_t>>{1, 2}));
    EXPECT_EQ(levels().Level(), 2);
    ExpectBuilt("one");  // advancing builds nothing; the next show of the menu does
}

TEST_F(LevelManagerTest, TwoBuildsInARowLeaveOneLevel) {
    StartOnMenu(1);
    std::vector<Chunk*> first = Pieces();
    // The level was already built once on the way to the menu, so these are the second and third
    // builds, with no frame between them.
    levels().GoToLevel();
    levels().GoToLevel();
    std::vector<Chunk*> last = Pieces();
    // "bend" has two chunks, plus start and finish.
    ASSERT_EQ(last.size(), 4u);
    EXPECT_TRUE(first[0]->gameObject().destroyed());
    // Lets the destroyed pieces leave the parent, whose children are then compared in track order.
    Frames(1);
    const auto& standing = GameObject::FindByPath("GameLevel")->children();
    ASSERT_EQ(standing.size(), last.size());
    for (size_t i = 0; i < last.size(); ++i) EXPECT_EQ(standing[i].get(), &last[i]->gameObject());
}

TEST_F(LevelManagerTest, RebuildingWhileRunningPutsTheRunnerAtTheStartOfTheNewStartPiece) {
    StartOnMenu(0);
    player().StartGame();
    // Pieces() is asked anew on each check; index 1 is the first piece after the start, so the
    // runner has really left the start piece before the rebuild.
    ASSERT_TRUE(RunUntil([&] { return follower().spline.TryGet() == Pieces()[1]->ChunkSpline.TryGet(); }));
    Frames(5);
    levels().GoToLevel();
    EXPECT_EQ(follower().spline.TryGet(), Pieces()[0]->ChunkSpline.TryGet());
    EXPECT_EQ(follower().percent, 0.0);
    EXPECT_EQ(player().transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(follower().follow);  // the switch is the caller's business
}

TEST_F(LevelManagerTest, ALevelTheCatalogueLacksFailsTheBuildAfterTheStartPieceAndNamesTheId) {
    Load("scenes/missing_level.json");
    Frames(1);
    // Drops what the load and the first frame logged, so the count of 1 below belongs to the
    // explicit GoToLevel alone.
    Log::ClearJournal();
    EXPECT_THROW(levels().GoToLevel(), std::runtime_error);
    EXPECT_EQ(CountLog(LogLevel::Error, {"nowhere"}), 1) << JournalText();
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(Pieces()[0]->data(), &Catalogue().StartPrefab());
    // The start piece stays behind, yet no level counts as built and the follower has no spline to
    // run on.
    EXPECT_FALSE(levels().HasLevel());
    EXPECT_FALSE(follower().spline);
}

}  // namespace
