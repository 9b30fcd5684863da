/*
 * Caches one stored integer and sends each write straight to the engine's store. Reads compare the
 * store's version with the one remembered, and fetch again when it differs or a write has dropped
 * the cache. Single writes and multi-key updates both go through Write, which turns store
 * exceptions into reports and a bool.
 */
#include "platform/scene/persistent_int.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/store/key_value_store.h"

int32_t PersistentInt::Value() {
    Engine& engine = Engine::Current();
    try {
        // Taken before the read, so a write landing between the two leaves an older version here
        // and the next call fetches again.
        const uint64_t version = engine.store().Version();
        if (loaded_ && version == version_) return value_;
        const std::optional<int32_t> stored = engine.store().GetInt(key_);
        value_ = stored ? InRange(*stored) : default_;
        loaded_ = true;
        version_ = version;
        unreadable_ = false;
    } catch (const std::exception& e) {
        // value_ keeps the last value read, or the default if there was none, and the setter is
        // blocked until a read succeeds.
        unreadable_ = true;
        engine.storeFailures().Report("cannot read " + key_ + ": " + e.what());
    }
    return value_;
}

template <class WriteTo>
bool PersistentInt::Write(const std::string& names, std::initializer_list<PersistentInt*> targets, const WriteTo& write) {
    Engine& engine = Engine::Current();
    bool kept = true;
    try {
        write(engine.store());
    } catch (const KeyValueStore::KeptForSession& e) {
        // kept stays true here: the store holds the value for this session, so the caller may go
        // on as if it were saved, though the failure is still reported.
        engine.storeFailures().Report("cannot write " + names + ": " + e.what(), StoreFailures::Notice::KeptForSession);
    } catch (const std::exception& e) {
        engine.storeFailures().Report("cannot write " + names + ": " + e.what());
        kept = false;
    }
    // Whatever happened, the next read asks the store what it holds now.
    for (PersistentInt* target : targets) target->loaded_ = false;
    return kept;
}

bool PersistentInt::Value(int32_t value) {
    // Writing over a value the game could not read would replace progress it never saw. The retry
    // reports its own failure.
    if (unreadable_) Value();
    if (unreadable_) return false;
    // An out-of-range value is clamped, not refused: with a maximum of 100, setting 150 stores 100
    // and returns true.
    const int32_t kept = std::clamp(value, minimum_, maximum_);
    return Write(key_, {this}, [&](KeyValueStore& store) { store.SetInt(key_, kept); });
}

bool PersistentInt::Update(std::initializer_list<PersistentInt*> targets, const Change& change) {
    std::vector<std::string> keys;
    std::string names;
    for (const PersistentInt* target : targets) {
        keys.push_back(target->key_);
        names += (names.empty() ? "" : ", ") + target->key_;
    }
    bool changed = false;
    const bool kept = Write(names, targets, [&](KeyValueStore& store) {
        // stored follows the order of keys, and so of targets. change must return at least one
        // value per target in that order, as they are indexed unchecked below.
        store.Update(keys, [&](const KeyValueStore::Stored& stored) {
            std::vector<int32_t> current;
            size_t i = 0;
            for (PersistentInt* target : targets) {
                current.push_back(stored[i] ? target->InRange(*stored[i]) : target->default_);
                ++i;
            }
            KeyValueStore::Writes writes;
            const std::optional<std::vector<int32_t>> next = change(current);
            changed = next.has_value();
            // Declining writes nothing: a purchase of 80 against 50 coins returns no values,
            // changed stays false, and Update returns false without a failure report.
            if (!next) return writes;
            i = 0;
            for (const PersistentInt* target : targets) {
                writes.emplace_back(target->key_, std::clamp((*next)[i++], target->minimum_, target->maximum_));
            }
            return writes;
        });
    });
    // Both are needed: changed may already be true when the store then refuses the transaction.
    return kept && changed;
}


// The clamped value is only returned; the stored one is not corrected here. With a maximum of 100,
// a stored 150 reads as 100 and is logged once, and a later 200 is logged anew.
int32_t PersistentInt::InRange(int32_t stored) {
    const int32_t value = std::clamp(stored, minimum_, maximum_);
    // Said once per stored value, not at every read of it.
    if (value != stored && reportedOutOfRange_ != stored) {
        reportedOutOfRange_ = stored;
        Log::Error("saved value " + key_ + " = " + std::to_string(stored) + " is outside " + std::to_string(minimum_) +
                   ".." + std::to_string(maximum_) + "; using " + std::to_string(value));
    }
    return value;
}
