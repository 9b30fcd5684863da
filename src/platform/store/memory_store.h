#pragma once
// A store that lives only as long as the object: for tests and tools that must not touch a save file.
#include "platform/store/key_value_store.h"

class MemoryStore final : public KeyValueStore {
public:
    std::optional<int32_t> GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetInts(const Writes& writes) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::map<std::string, int32_t> Entries() override;

private:
    std::map<std::string, int32_t> entries_;
};
