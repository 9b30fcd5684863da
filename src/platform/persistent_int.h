#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// An integer kept in the engine's persisted key-value store. Read once, then served from
// memory; every write goes to the store at once and makes the next read fetch it again.
class PersistentInt {
public:
    PersistentInt(std::string key, int32_t defaultValue) : key_(std::move(key)), default_(defaultValue), value_(defaultValue) {}

    int32_t Value();
    void Value(int32_t value);

    const std::string& key() const { return key_; }
    int32_t defaultValue() const { return default_; }
    nlohmann::json ToJson() const { return {{"key", key_}, {"value", value_}, {"loaded", loaded_}}; }

private:
    std::string key_;
    int32_t default_;
    int32_t value_;
    bool loaded_ = false;
};
