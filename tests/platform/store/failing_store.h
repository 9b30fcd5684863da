#pragma once
// A store in memory that refuses reads or writes on request, as a full disk or a locked file would.
#include "platform/store/memory_store.h"

class FailingStore final : public KeyValueStore {
public:
    bool failReads = false;
    bool failWrites = false;
    int refusedWrites = 0;

    std::optional<int32_t> GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetInts(const Writes& writes) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::map<std::string, int32_t> Entries() override;

    // What is held, whatever the switches say.
    MemoryStore held;

private:
    void CheckRead() const;
    void CheckWrite();
};
