/*
 * Caches an integer from the engine's store and writes changes straight through. Value() loads on
 * first use; WriteTogether clamps the new values, sends them as one batch and then marks each
 * cache for reading again. A failed read blocks writes to that key until a retry succeeds.
 */
#include "platform/persistent_int.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store/key_value_store.h"

int32_t PersistentInt::Value() {
    if (!loaded_) {
        Engine& engine = Engine::Current();
        try {
            const std::optional<int32_t> stored = engine.store().GetInt(key_);
            // A missing key gives the default as it is, without the range check.
            value_ = stored ? InRange(*stored) : default_;
            loaded_ = true;
            unreadable_ = false;
        } catch (const std::exception& e) {
            // loaded_ stays false, so the next call tries again; meanwhile the last known value is
            // returned.
            unreadable_ = true;
            engine.storeFailures().Report("cannot read " + key_ + ": " + e.what());
        }
    }
    return value_;
}

bool PersistentInt::Value(int32_t value) { return WriteTogether({{this, value}}); }

bool PersistentInt::WriteTogether(std::initializer_list<std::pair<PersistentInt*, int32_t>> writes) {
    Engine& engine = Engine::Current();
    KeyValueStore::Writes batch;
    std::string keys;
    for (const auto& [target, value] : writes) {
        // Writing over a value the game could not read would replace progress it never saw. The retry
        // reports its own failure.
        if (target->unreadable_) target->Value();
        // Returns before the store is touched, so one unreadable value holds back the whole batch.
        if (target->unreadable_) return false;
        batch.emplace_back(target->key_, std::clamp(value, target->minimum_, target->maximum_));
        keys += (keys.empty() ? "" : ", ") + target->key_;
    }
    try {
        if (batch.size() == 1) engine.store().SetInt(batch[0].first, batch[0].second);
        else engine.store().SetInts(batch);
    } catch (const std::exception& e) {
        engine.storeFailures().Report("cannot write " + keys + ": " + e.what());
        return false;
    }
    size_t i = 0;
    for (const auto& write : writes) {
        // Reached only once the store took the write. The clamped number serves as fallback if the
        // coming read fails.
        write.first->value_ = batch[i++].second;
        write.first->loaded_ = false;
    }
    return true;
}

int32_t PersistentInt::InRange(int32_t stored) const {
    const int32_t value = std::clamp(stored, minimum_, maximum_);
    if (value != stored) {
        Log::Error("saved value " + key_ + " = " + std::to_string(stored) + " is outside " + std::to_string(minimum_) +
                   ".." + std::to_string(maximum_) + "; using " + std::to_string(value));
    }
    return value;
}
