/*
 * Reads the keys in order, passes them to `change`, and uses SetInts only for several writes.
 */
#include "platform/store/key_value_store.h"

void KeyValueStore::Update(const std::vector<std::string>& keys, const Change& change) {
    Stored stored;
    for (const std::string& key : keys) stored.push_back(GetInt(key));
    const Writes writes = change(stored);
    if (writes.size() == 1) SetInt(writes[0].first, writes[0].second);
    else if (!writes.empty()) SetInts(writes);
}
