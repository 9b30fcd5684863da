// PersistentInt: read once from the store, every write straight to it.
#include <gtest/gtest.h>

#include "platform/persistent_int.h"
#include "platform/store/memory_store.h"
#include "platform/core/engine_fixture.h"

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

}  // namespace persistent_int_test
