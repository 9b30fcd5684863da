#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// An integer kept in the engine's persisted key-value store. Read once, then served from
// memory; every write goes to the store at once and makes the next read fetch it again.
// A stored value outside [minimum, maximum] is brought into range (and logged). The store
// refusing a read or a write is reported to the engine's StoreFailures and never thrown: the
// value then stays what the store holds, so what the game shows is what is saved.
class PersistentInt {
public:
    PersistentInt(std::string key, int32_t defaultValue, int32_t minimum = std::numeric_limits<int32_t>::min(),
                  int32_t maximum = std::numeric_limits<int32_t>::max())
        : key_(std::move(key)), default_(defaultValue), minimum_(minimum), maximum_(maximum), value_(defaultValue) {}

    int32_t Value();
    // False when the store refused the write; the value is then unchanged.
    bool Value(int32_t value);
    // One write of several values (a purchase): all of them land or none does.
    static bool WriteTogether(std::initializer_list<std::pair<PersistentInt*, int32_t>> writes);

    const std::string& key() const { return key_; }
    int32_t defaultValue() const { return default_; }
    int32_t minimum() const { return minimum_; }
    int32_t maximum() const { return maximum_; }
    nlohmann::json ToJson() const { return {{"key", key_}, {"value", value_}, {"loaded", loaded_}}; }

private:
    int32_t InRange(int32_t stored) const;

    std::string key_;
    int32_t default_;
    int32_t minimum_;
    int32_t maximum_;
    int32_t value_;
    bool loaded_ = false;
    // The last read failed: a write now could replace progress the game never saw.
    bool unreadable_ = false;
};
