/*
 * Each operation passes a check first and then goes on to the store in memory, so a refused call
 * throws before it touches what is held.
 */
#include "platform/store/failing_store.h"

#include <stdexcept>

void FailingStore::CheckRead() const {
    if (failReads) throw std::runtime_error("disk I/O error");
}

// The refusal is counted before the throw, so a test can see that a write was attempted even if
// the caller swallows the exception.
void FailingStore::CheckWrite() {
    if (!failWrites) return;
    ++refusedWrites;
    throw std::runtime_error("database or disk is full");
}

std::optional<int32_t> FailingStore::GetInt(const std::string& key) {
    CheckRead();
    return held.GetInt(key);
}

void FailingStore::SetInt(const std::string& key, int32_t value) {
    CheckWrite();
    held.SetInt(key, value);
}

// One check covers the whole batch: a refusal leaves none of it written and counts once.
void FailingStore::SetInts(const Writes& writes) {
    CheckWrite();
    held.SetInts(writes);
}

bool FailingStore::HasKey(const std::string& key) {
    CheckRead();
    return held.HasKey(key);
}

void FailingStore::DeleteKey(const std::string& key) {
    CheckWrite();
    held.DeleteKey(key);
}

void FailingStore::DeleteAll() {
    CheckWrite();
    held.DeleteAll();
}

std::map<std::string, int32_t> FailingStore::Entries() {
    CheckRead();
    return held.Entries();
}
