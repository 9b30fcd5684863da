#pragma once
#include <string>

#include "platform/scene/persistent_int.h"

// A player's on/off setting kept in the persisted store (1 on, 0 off), so it survives restarts.
// Until the player first flips it, the value authored on the scene's component holds.
class StoredSwitch {
public:
    explicit StoredSwitch(std::string key) : stored_(std::move(key), kNeverSet) {}

    // The stored choice, or `authored` when the player never made one.
    bool Read(bool authored) {
        int32_t value = stored_.Value();
        return value == kNeverSet ? authored : value != 0;
    }
    void Write(bool on) { stored_.Value(on ? 1 : 0); }
    const std::string& key() const { return stored_.key(); }

private:
    static constexpr int32_t kNeverSet = -1;
    PersistentInt stored_;
};
