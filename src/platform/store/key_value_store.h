#pragma once
// The persisted key-value store behind PersistentInt. Backends: SQLite (desktop),
// localStorage (web), memory (tests).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<int32_t> GetInt(const std::string& key) = 0;
    // Durable before it returns: a crash right after loses nothing.
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Erases every entry of this game's store.
    virtual void DeleteAll() = 0;
    // Every entry in key order (for state dumps).
    virtual std::map<std::string, int32_t> Entries() = 0;
};
