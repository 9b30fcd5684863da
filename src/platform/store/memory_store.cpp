/*
 * Keeps entries in an ordered map in memory, so Entries returns a copy already in key order.
 */
#include "platform/store/memory_store.h"

std::optional<int32_t> MemoryStore::GetInt(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::SetInt(const std::string& key, int32_t value) { entries_.insert_or_assign(key, value); }

void MemoryStore::SetInts(const Writes& writes) {
    // A key repeated in the batch ends with its last value: a = 1, then a = 2 leaves 2.
    for (const auto& [key, value] : writes) entries_.insert_or_assign(key, value);
}

bool MemoryStore::HasKey(const std::string& key) { return entries_.contains(key); }

// Erasing an absent key does nothing.
void MemoryStore::DeleteKey(const std::string& key) { entries_.erase(key); }

void MemoryStore::DeleteAll() { entries_.clear(); }

std::map<std::string, int32_t> MemoryStore::Entries() { return entries_; }
