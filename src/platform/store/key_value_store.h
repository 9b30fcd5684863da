#pragma once
// The persisted key-value store behind PersistentInt. Backends: SQLite (desktop),
// localStorage (web), memory (tests).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class KeyValueStore {
public:
    using Writes = std::vector<std::pair<std::string, int32_t>>;
    // The stored values of the keys asked for, in their order; nullopt where a key has no entry.
    using Stored = std::vector<std::optional<int32_t>>;
    // What to write given the stored values; nothing writes nothing.
    using Change = std::function<Writes(const Stored& stored)>;

    // Thrown by a write the store could not make durable but keeps in memory for this session, to retry
    // at the next write: the game goes on with the value, and the player is told it may be lost.
    struct KeptForSession : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~KeyValueStore() = default;
    // Backends throw std::runtime_error when they cannot read or write (disk full, I/O error).
    virtual std::optional<int32_t> GetInt(const std::string& key) = 0;
    // Durable before it returns: a crash right after loses nothing.
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    // All of them or none, durable before it returns: a crash or a failure never keeps only some.
    virtual void SetInts(const Writes& writes) = 0;
    // Reads `keys` and writes what `change` makes of them in one step no other writer can come between
    // (another copy of the game on the same save): all or nothing, durable before it returns. The
    // default suits a store that only this program writes.
    virtual void Update(const std::vector<std::string>& keys, const Change& change);
    // Changes when someone else (another program, another page) has written since this store last
    // wrote or was asked; constant where nobody else can write.
    virtual uint64_t Version() { return 0; }
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Erases every entry of this game's store.
    virtual void DeleteAll() = 0;
    // Every entry in key order (for state dumps).
    virtual std::map<std::string, int32_t> Entries() = 0;
};
