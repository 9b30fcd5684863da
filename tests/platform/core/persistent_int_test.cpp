// PersistentInt: read once from the store, every write straight to it.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/persistent_int.h"
#include "platform/store/failing_store.h"
#include "platform/store/memory_store.h"

namespace persistent_int_test {

class PersistentIntTest : public EngineFixture {};

TEST_F(PersistentIntTest, NoEntryReadsTheDefault) {
    PersistentInt upgrade("WEAPON_UPGRADE", 1);
    EXPECT_EQ(upgrade.Value(), 1);
    EXPECT_FALSE(store.HasKey("WEAPON_UPGRADE"));  // reading writes nothing
}

TEST_F(PersistentIntTest, WritesGoThroughToTheStore) {
    PersistentInt upgrade("WEAPON_UPGRADE", 1);
    upgrade.Value(2);
    EXPECT_EQ(store.GetInt("WEAPON_UPGRADE"), 2);
    EXPECT_EQ(upgrade.Value(), 2);
    PersistentInt fresh("WEAPON_UPGRADE", 1);
    EXPECT_EQ(fresh.Value(), 2);
    upgrade.Value(upgrade.Value() + 3);
    EXPECT_EQ(store.GetInt("WEAPON_UPGRADE"), 5);
}

TEST_F(PersistentIntTest, ReadsAreServedFromMemoryOnceLoaded) {
    store.SetInt("COINS", 10);
    PersistentInt coins("COINS", 0);
    EXPECT_EQ(coins.Value(), 10);
    store.SetInt("COINS", 99);  // behind its back
    EXPECT_EQ(coins.Value(), 10);
}

TEST_F(PersistentIntTest, ClearedStoreKeepsTheLoadedValueUntilTheOwnerIsRemade) {
    store.SetInt("COINS", 40);
    PersistentInt coins("COINS", 0);
    EXPECT_EQ(coins.Value(), 40);
    store.DeleteAll();
    EXPECT_EQ(coins.Value(), 40);
    coins.Value(coins.Value() + 5);
    EXPECT_EQ(store.GetInt("COINS"), 45);

    store.DeleteAll();
    PersistentInt remade("COINS", 0);
    EXPECT_EQ(remade.Value(), 0);
}

TEST_F(PersistentIntTest, WriteMakesTheNextReadFetchTheStore) {
    PersistentInt level("Level", 0);
    level.Value(3);
    store.SetInt("Level", 8);
    EXPECT_EQ(level.Value(), 8);
}

// Stored values from an older build, another writer or a hand-edited file come back inside the range.
TEST_F(PersistentIntTest, StoredValuesOutsideTheRangeAreBroughtIntoIt) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t stored, minimum, maximum, read;
    };
    const Case cases[] = {
        {-5, 1, 100, 1}, {kMin, 0, kMax, 0}, {101, 1, 100, 100}, {kMax, 1, 100, 100},
        {1, 1, 100, 1},  {100, 1, 100, 100}, {kMin, kMin, kMax, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " in " + std::to_string(c.minimum) + ".." + std::to_string(c.maximum));
        Log::ClearJournal();
        store.SetInt("KEY", c.stored);
        PersistentInt value("KEY", c.minimum, c.minimum, c.maximum);
        EXPECT_EQ(value.Value(), c.read);
        EXPECT_EQ(CountLog(LogLevel::Error, {"KEY", std::to_string(c.stored)}), c.read == c.stored ? 0 : 1);
        // A write is kept in range as well, so the next read does not repair it again.
        value.Value(c.maximum);
        EXPECT_EQ(value.Value(), c.maximum);
    }
}

class RefusingStoreTest : public EngineFixture {
protected:
    RefusingStoreTest() { engine.SetStore(&failing); }
    FailingStore failing;
};

// What the game shows is what is saved: a refused write changes nothing, throws nothing, and is reported.
TEST_F(RefusingStoreTest, RefusedWriteKeepsTheSavedValue) {
    failing.held.SetInt("COINS", 40);
    PersistentInt coins("COINS", 0);
    EXPECT_EQ(coins.Value(), 40);
    failing.failWrites = true;
    EXPECT_FALSE(coins.Value(45));
    EXPECT_EQ(coins.Value(), 40);
    EXPECT_EQ(failing.held.GetInt("COINS"), 40);
    EXPECT_EQ(engine.storeFailures().count(), 1);
    EXPECT_EQ(CountLog(LogLevel::Error, {"COINS", "full"}), 1);

    failing.failWrites = false;
    EXPECT_TRUE(coins.Value(46));
    EXPECT_EQ(coins.Value(), 46);
    EXPECT_EQ(failing.held.GetInt("COINS"), 46);
}

// A read that fails serves the last value, and no write may then replace what the store holds unseen.
TEST_F(RefusingStoreTest, UnreadableValueIsNotOverwritten) {
    failing.held.SetInt("Level", 7);
    failing.failReads = true;
    PersistentInt level("Level", 0);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_FALSE(level.Value(level.Value() + 1));
    EXPECT_EQ(failing.held.GetInt("Level"), 7);
    EXPECT_EQ(engine.storeFailures().count(), 3);  // two reads, and the retry before the write

    failing.failReads = false;
    EXPECT_EQ(level.Value(), 7);
    EXPECT_TRUE(level.Value(level.Value() + 1));
    EXPECT_EQ(failing.held.GetInt("Level"), 8);
}

TEST_F(RefusingStoreTest, ValuesWrittenTogetherLandTogetherOrNotAtAll) {
    PersistentInt coins("COINS", 0), upgrade("WEAPON_UPGRADE", 1);
    failing.held.SetInt("COINS", 25);
    failing.failWrites = true;
    const auto buy = [](const std::vector<int32_t>& stored) { return std::optional(std::vector<int32_t>{stored[0] - 20, stored[1] + 1}); };
    EXPECT_FALSE(PersistentInt::Update({&coins, &upgrade}, buy));
    EXPECT_EQ(coins.Value(), 25);
    EXPECT_EQ(upgrade.Value(), 1);
    EXPECT_EQ(failing.held.Entries(), (std::map<std::string, int32_t>{{"COINS", 25}}));

    failing.failWrites = false;
    EXPECT_TRUE(PersistentInt::Update({&coins, &upgrade}, buy));
    EXPECT_EQ(failing.held.Entries(), (std::map<std::string, int32_t>{{"COINS", 5}, {"WEAPON_UPGRADE", 2}}));
    EXPECT_EQ(coins.Value(), 5);
    EXPECT_EQ(upgrade.Value(), 2);
}

// Each refused write is progress the player may lose, so each is announced; every failure is logged.
TEST_F(RefusingStoreTest, ThePlayerIsToldEachTime) {
    PersistentInt coins("COINS", 0);
    int calls = 0, announcements = 0;
    engine.storeFailures().onFailure.Register([&] {
        ++calls;
        announcements += engine.storeFailures().TakeAnnouncement() ? 1 : 0;
    });
    EXPECT_FALSE(engine.storeFailures().TakeAnnouncement());
    failing.failWrites = true;
    for (int i = 0; i < 3; ++i) coins.Value(i);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(announcements, 3);
    EXPECT_FALSE(engine.storeFailures().TakeAnnouncement());
    EXPECT_EQ(CountLog(LogLevel::Error, {"cannot write COINS"}), 3);
}

// An update works on what the store holds when it runs, not on what this copy read before.
TEST_F(PersistentIntTest, UpdateStartsFromTheStoredValue) {
    PersistentInt coins("COINS", 0), level("Level", 0, 0);
    store.SetInt("COINS", 10);
    EXPECT_EQ(coins.Value(), 10);
    store.SetInt("COINS", 100);  // another copy of the game
    const auto add = [](int32_t n) {
        return [n](const std::vector<int32_t>& stored) { return std::optional(std::vector<int32_t>{stored[0] + n}); };
    };
    EXPECT_TRUE(PersistentInt::Update({&coins}, add(20)));
    EXPECT_EQ(store.GetInt("COINS"), 120);
    EXPECT_EQ(coins.Value(), 120);
    // Declining writes nothing; stored values out of range arrive in range, as reads bring them.
    store.SetInt("Level", -4);
    std::vector<int32_t> seen;
    EXPECT_FALSE(PersistentInt::Update({&level, &coins}, [&](const std::vector<int32_t>& stored) {
        seen = stored;
        return std::optional<std::vector<int32_t>>();
    }));
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 120}));
    EXPECT_EQ(store.GetInt("Level"), -4);
    EXPECT_TRUE(PersistentInt::Update({&level}, add(-7)));
    EXPECT_EQ(store.GetInt("Level"), 0) << "written values are brought into range too";
}

}  // namespace persistent_int_test
