// Every backend keeps the same promises; each case runs against all of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"

namespace {

// A plain function pointer is enough because the lambdas below capture nothing, and it keeps the
// struct copyable, as a test parameter has to be.
struct Backend {
    const char* name;
    std::unique_ptr<KeyValueStore> (*open)(const std::filesystem::path& folder);
};

// GoogleTest finds this by its name and argument type and prints the backend's name in failures,
// not the raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

const Backend kBackends[] = {
    {"Memory", [](const std::filesystem::path&) -> std::unique_ptr<KeyValueStore> {
         return std::make_unique<MemoryStore>();
     }},
    {"Sqlite", [](const std::filesystem::path& folder) -> std::unique_ptr<KeyValueStore> {
         return std::make_unique<SqliteStore>(folder / "save.db");
     }},
};

// The ends of the 32-bit range and their neighbours show up a store that narrows, loses the sign
// or uses one of these values as its mark for "missing".
const int32_t kValues[] = {0, 1, -1, 42, -1000000, std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::min() + 1, std::numeric_limits<int32_t>::max(),
                           std::numeric_limits<int32_t>::max() - 1};

// Keys that break a store which pastes them into SQL, folds case, trims, or treats them as patterns.
const std::vector<std::string> kAwkwardKeys = {
    "COINS", "coins", "COINS ", " COINS", "", "it's", "\"quoted\"", "a;b", "'; DROP TABLE entries; --",
    "key = ?1", "%", "_", "\\", "ключ", "鍵🔑", "line\nbreak", std::string(1000, 'x'),
};

class KeyValueStoreContract : public ::testing::TestWithParam<Backend> {
protected:
    // GoogleTest builds a new fixture for every case, so each one starts with its own folder and
    // an empty store.
    void SetUp() override {
        Log::SetEcho(false);
        store = GetParam().open(folder.Path());
    }

    // Declared before the store so that it is destroyed after it: the database is closed before
    // its folder object goes.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(KeyValueStoreContract, MissingKeyReadsAsAbsent) {
    EXPECT_EQ(store->GetInt("COINS"), std::nullopt);
    EXPECT_FALSE(store->HasKey("COINS"));
    // Deleting a key that was never set must neither fail nor leave an entry behind.
    store->DeleteKey("COINS");
    EXPECT_TRUE(store->Entries().empty());
}

TEST_P(KeyValueStoreContract, EveryValueReadsBackExactly) {
    std::map<std::string, int32_t> expected;
    for (int32_t value : kValues) {
        // Each value gets its own key, so all of them are held together and the final comparison
        // also catches one write disturbing another.
        const std::string key = "value " + std::to_string(value);
        store->SetInt(key, value);
        expected[key] = value;
        EXPECT_EQ(store->GetInt(key), value);
    }
    EXPECT_EQ(store->Entries(), expected);
}

TEST_P(KeyValueStoreContract, OverwriteKeepsOnlyTheLatestValue) {
    store->SetInt("COINS", 5);
    store->SetInt("COINS", std::numeric_limits<int32_t>::min());
    store->SetInt("COINS", -7);
    EXPECT_EQ(store->GetInt("COINS"), -7);
    EXPECT_EQ(store->Entries(), (std::map<std::string, int32_t>{{"COINS", -7}}));
}

TEST_P(KeyValueStoreContract, AwkwardKeysAreStoredVerbatim) {
    std::map<std::string, int32_t> expected;
    // Every key gets a different value, so two keys that the store treats as one show up as a
    // wrong value and not just as a short list.
    int32_t value = 100;
    for (const std::string& key : kAwkwardKeys) {
        store->SetInt(key, value);
        expected[key] = value++;
    }
    for (const auto& [key, stored] : expected) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_TRUE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key), stored);
    }
    // Neither was stored: "COIN" would be found by prefix matching and "Coins" by ignoring case.
    // The stored "%" and "_" would likewise match too much if taken as patterns.
    EXPECT_FALSE(store->HasKey("COIN"));
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(store->Entries(), expected);
}

TEST_P(KeyValueStoreContract, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("COINS", 10);
    store->SetInt("LEVEL", 3);
    store->DeleteKey("COINS");
    EXPECT_FALSE(store->HasKey("COINS"));
    EXPECT_EQ(store->GetInt("COINS"), std::nullopt);
    EXPECT_EQ(store->GetInt("LEVEL"), 3);
    // The key is written again to show that deleting it leaves nothing behind that blocks or
    // alters a later write.
    store->SetInt("COINS", 11);
    EXPECT_EQ(store->GetInt("COINS"), 11);
}

TEST_P(KeyValueStoreContract, DeleteAllEmptiesTheStoreAndKeepsItUsable) {
    for (const std::string& key : kAwkwardKeys) store->SetInt(key, 1);
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    for (const std::string& key : kAwkwardKeys) EXPECT_FALSE(store->HasKey(key)) << key;
    store->SetInt("COINS", 2);
    EXPECT_EQ(store->Entries(), (std::map<std::string, int32_t>{{"COINS", 2}}));
}

TEST_P(KeyValueStoreContract, SetIntsWritesEveryEntryOfTheBatch) {
    store->SetInt("COINS", 100);
    store->SetInt("LEVEL", 3);
    // The batch overwrites COINS, adds two keys and does not mention LEVEL, which must keep its 3.
    // The empty batch after it must change nothing.
    store->SetInts({{"COINS", 80}, {"WEAPON_UPGRADE", 2}, {"ключ", std::numeric_limits<int32_t>::min()}});
    store->SetInts({});
    EXPECT_EQ(store->Entries(), (std::map<std::string, int32_t>{{"COINS", 80},
                                                                 {"LEVEL", 3},
                                                                 {"WEAPON_UPGRADE", 2},
                                                                 {"ключ", std::numeric_limits<int32_t>::min()}}));
    // The same key twice in one batch: the later value holds, as with two single writes.
    store->SetInts({{"COINS", 1}, {"COINS", 2}});
    EXPECT_EQ(store->GetInt("COINS"), 2);
}

// A seeded mix of writes and deletes, checked against a plain map after every step.
TEST_P(KeyValueStoreContract, FollowsAReferenceMapThroughMixedOperations) {
    const std::vector<std::string> keys = {"COINS", "coins", "LEVEL", "", "a;b", "ключ"};
    std::map<std::string, int32_t> reference;
    // The seed is fixed and the standard defines this generator's output exactly. Taking
    // remainders, where a library distribution could differ between implementations, keeps the
    // sequence of steps the same everywhere.
    std::mt19937 random(1234);
    for (int step = 0; step < 200; ++step) {
        const std::string& key = keys[random() % keys.size()];
        // Out of 20 outcomes, 0 empties the store, 1 to 4 delete one key and the other 15 write.
        // Clearing is kept rare so that entries have time to build up.
        const unsigned action = random() % 20;
        if (action == 0) {
            store->DeleteAll();
            reference.clear();
        } else if (action < 5) {
            store->DeleteKey(key);
            reference.erase(key);
        } else {
            // Odd actions take an edge value from the table, even ones any 32-bit pattern, where
            // 2^31 and above become negative numbers.
            const int32_t value = action % 2 ? kValues[random() % std::size(kValues)] : int32_t(random());
            store->SetInt(key, value);
            reference[key] = value;
        }
        const auto found = reference.find(key);
        // ASSERT stops at the first difference, since the store and the map would disagree from
        // then on; the message names the step to look at.
        ASSERT_EQ(store->GetInt(key), found == reference.end() ? std::nullopt : std::optional(found->second))
            << "step " << step << ", key '" << key << "'";
        ASSERT_EQ(store->HasKey(key), found != reference.end());
    }
    // Each step checks only the key it touched, so this last comparison covers the others and any
    // stray entries.
    EXPECT_EQ(store->Entries(), reference);
}

// Runs every case once per backend and ends the test's name with the backend's, which therefore
// may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreContract, ::testing::ValuesIn(kBackends),
                         [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

}  // namespace
