#pragma once
// Saved progress in the browser's localStorage. Each entry is one item named with this game's
// prefix, its value in decimal; items without the prefix belong to other pages of the same
// origin and are never read, written or removed. localStorage writes synchronously, so an entry
// is kept the moment a write returns. Every read goes to localStorage, so another tab's writes are
// seen, and its storage events move Version; an Update (the default: read, then write) runs
// within one task of the page, between which no other tab's script runs here. localStorage has
// no lock between tabs: a write another tab made a moment ago counts once the browser has passed
// it on, as the storage event marks. Every call into storage is guarded: a browser that
// throws is a refused read or write, never an exception out of the game.
#include <map>
#include <string>

#include "platform/store/key_value_store.h"

class LocalStorageStore final : public KeyValueStore {
public:
    static constexpr const char* kPrefix = "gate-runner/store/";

    LocalStorageStore();

    // False where the browser gives the page no storage (disabled, sandboxed frame); a full one
    // counts, since what it holds can still be read.
    static bool Available();

    std::optional<int32_t> GetInt(const std::string& key) override;
    // A value the browser refuses (storage full) is kept in memory for the session, read back from
    // there and written again at every later write; the call throws KeptForSession.
    void SetInt(const std::string& key, int32_t value) override;
    // localStorage has no transactions: the items are written within one task of the page, and an item
    // the browser refuses puts the ones before it back as they were and throws (nothing is kept).
    void SetInts(const Writes& writes) override;
    // Counts other tabs' changes to this game's items (the storage event).
    uint64_t Version() override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Removes this game's items only: localStorage.clear() would wipe the whole origin.
    void DeleteAll() override;
    std::map<std::string, int32_t> Entries() override;

private:
    // Writes every value held in memory, then `writes`; on a refusal puts all back and throws.
    void WriteAll(const Writes& writes);
    std::map<std::string, int32_t> unsaved_;  // values the browser refused, kept for this session
};
