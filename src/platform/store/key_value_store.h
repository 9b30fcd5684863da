#pragma once
// The persisted key-value store behind PersistentInt. Backends: SQLite (desktop),
// localStorage (web), memory (tests).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KeyValueStore {
public:
    using Writes = std::vector<std::pair<std::string, int32_t>>;

    virtual ~KeyValueStore() = default;
    // Backends throw std::runtime_error when they cannot read or write (disk full, I/O error).
    virtual std::optional<int32_t> GetInt(const std::string& key) = 0;
    // Durable before it returns: a crash right after loses nothing.
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    // All of them or none, durable before it returns: a crash or a failure never keeps only some.
    virtual void SetInts(const Writes& writes) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Erases every entry of this game's store.
    virtual void DeleteAll() = 0;
    // Every entry in key order (for state dumps).
    virtual std::map<std::string, int32_t> Entries() = 0;
};
