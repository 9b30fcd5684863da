#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class KeyValueStore;

// An integer kept in the engine's persisted key-value store. Read once, then served from
// memory until the store says someone else wrote; every write goes to the store at once and
// makes the next read fetch it again. A stored value outside [minimum, maximum] is brought into
// range (and logged). The store refusing a read or a write is reported to the engine's
// StoreFailures and never thrown: the value then stays what the store holds, so what the game
// shows is what is saved (or, where the store keeps a refused write for the session, what it kept).
class PersistentInt {
public:
    PersistentInt(std::string key, int32_t defaultValue, int32_t minimum = std::numeric_limits<int32_t>::min(),
                  int32_t maximum = std::numeric_limits<int32_t>::max())
        : key_(std::move(key)), default_(defaultValue), minimum_(minimum), maximum_(maximum), value_(defaultValue) {}

    int32_t Value();
    // False when the store refused the write; the value is then unchanged.
    bool Value(int32_t value);

    // New values computed from the stored ones (in range; the default where absent), or nothing to
    // leave them as they are.
    using Change = std::function<std::optional<std::vector<int32_t>>(const std::vector<int32_t>& stored)>;
    // A read-modify-write (a purchase, a reward, the level counter) against what the store holds now, not
    // what was read earlier, in one transaction: all of `targets` land or none does, and a change
    // another copy of the game made meanwhile is never overwritten. True when new values were kept.
    static bool Update(std::initializer_list<PersistentInt*> targets, const Change& change);

    const std::string& key() const { return key_; }
    int32_t defaultValue() const { return default_; }
    int32_t minimum() const { return minimum_; }
    int32_t maximum() const { return maximum_; }
    nlohmann::json ToJson() const { return {{"key", key_}, {"value", value_}, {"loaded", loaded_}}; }

private:
    int32_t InRange(int32_t stored);
    // Runs `write(store)` on the engine's store and reports a refusal under `names`; true when the
    // store kept the values (durably, or for the session only). Defined where it is used: a
    // template, so a save wraps no function object on the heap.
    template <class WriteTo>
    static bool Write(const std::string& names, std::initializer_list<PersistentInt*> targets, const WriteTo& write);

    std::string key_;
    int32_t default_;
    int32_t minimum_;
    int32_t maximum_;
    int32_t value_;
    bool loaded_ = false;
    uint64_t version_ = 0;  // the store's Version when value_ was read
    std::optional<int32_t> reportedOutOfRange_;  // the last stored value logged as out of range
    // The last read failed: a write now could replace progress the game never saw.
    bool unreadable_ = false;
};
