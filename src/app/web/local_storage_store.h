#pragma once
// Saved progress in the browser's localStorage. Each entry is one item named with this game's
// prefix, its value in decimal; items without the prefix belong to other pages of the same
// origin and are never read, written or removed. localStorage writes synchronously, so an entry
// is kept the moment SetInt returns.
#include <string>

#include "platform/store/key_value_store.h"

class LocalStorageStore final : public KeyValueStore {
public:
    static constexpr const char* kPrefix = "gate-runner/store/";

    // False where the browser gives the page no storage (disabled, sandboxed frame); a full one
    // counts, since what it holds can still be read.
    static bool Available();

    std::optional<int32_t> GetInt(const std::string& key) override;
    // Throws std::runtime_error when the browser refuses the write (storage full).
    void SetInt(const std::string& key, int32_t value) override;
    // localStorage has no transactions: the items are written within one task of the page, and an item
    // the browser refuses puts the ones before it back as they were.
    void SetInts(const Writes& writes) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Removes this game's items only: localStorage.clear() would wipe the whole origin.
    void DeleteAll() override;
    std::map<std::string, int32_t> Entries() override;
};
