#include "app/web/local_storage_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

// Strings cross as UTF-8 in the wasm heap; a returned string is malloc'ed for the caller to free.
// Reading decides: a full storage still holds the progress saved before, and each write it
// refuses is reported where it happens.
EM_JS(int, gr_storage_available, (), {
    try {
        // The item needn't exist, since a null result still counts as available. Only an
        // exception, as when the browser denies the page its storage, gives 0.
        localStorage.getItem('gate-runner/probe');
        return 1;
    } catch (e) {
        return 0;
    }
});

// Counts the storage events of this game's items, which the browser sends for other tabs' writes.
EM_JS(void, gr_storage_watch, (const char* prefix), {
    const start = UTF8ToString(prefix);
    Module.grStorageVersion = 0;
    addEventListener('storage', event => {
        if (event.key === null || event.key.startsWith(start)) Module.grStorageVersion++;
    });
});

EM_JS(double, gr_storage_version, (), { return Module.grStorageVersion || 0; });

// *status: 1 found, 0 absent, -1 the browser threw.
EM_JS(char*, gr_storage_get, (const char* name, int* status), {
    let value;
    try {
        value = localStorage.getItem(UTF8ToString(name));
    } catch (e) {
        HEAP32[status >> 2] = -1;
        return 0;
    }
    HEAP32[status >> 2] = value === null ? 0 : 1;
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

// setItem throws when the quota is full; the catch turns that into 0 so that the C++ caller
// decides what to do.
EM_JS(int, gr_storage_set, (const char* name, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, gr_storage_remove, (const char* name), {
    try {
        localStorage.removeItem(UTF8ToString(name));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, gr_storage_remove_all, (const char* prefix), {
    try {
        const start = UTF8ToString(prefix);
        const names = [];
        for (let i = 0; i < localStorage.length; ++i)
            if (localStorage.key(i).startsWith(start)) names.push(localStorage.key(i));
        names.forEach(name => localStorage.removeItem(name));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Every item under `prefix` as a JSON list of [key, value] pairs, the prefix cut off; 0 when the
// browser threw.
EM_JS(char*, gr_storage_list, (const char* prefix), {
    const items = [];
    try {
        const start = UTF8ToString(prefix);
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i);
            if (name.startsWith(start)) items.push([name.substring(start.length), localStorage.getItem(name)]);
        }
    } catch (e) {
        return 0;
    }
    const list = JSON.stringify(items);
    const size = lengthBytesUTF8(list) + 1;
    const text = _malloc(size);
    stringToUTF8(list, text, size);
    return text;
});

namespace {
std::string ItemName(const std::string& key) { return LocalStorageStore::kPrefix + key; }

[[noreturn]] void Refused(const std::string& what) {
    throw std::runtime_error("the browser refused to " + what);
}

// A value another page or a person changed into something that is not a whole number reads as
// absent, as a missing entry does; one beyond 32 bits is brought to the nearest end, logged.
std::optional<int32_t> ParseValue(const std::string& key, const char* text) {
    if (*text == '\0' || std::isspace(static_cast<unsigned char>(*text))) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    const int32_t kept = static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    if (errno == ERANGE || kept != value) Log::Error("saved value " + key + " = " + text + " is beyond 32 bits; using " + std::to_string(kept));
    return kept;
}

// The stored text of `name`, or nothing when absent; throws when the browser refuses the read.
std::optional<std::string> Read(const std::string& name) {
    int status = 0;
    char* text = gr_storage_get(name.c_str(), &status);
    if (status < 0) Refused("read " + name);
    std::optional<std::string> value;
    if (text) value = text;
    std::free(text);
    return value;
}
}  // namespace

LocalStorageStore::LocalStorageStore() { gr_storage_watch(kPrefix); }

bool LocalStorageStore::Available() { return gr_storage_available() != 0; }

uint64_t LocalStorageStore::Version() { return static_cast<uint64_t>(gr_storage_version()); }

std::optional<int32_t> LocalStorageStore::GetInt(const std::string& key) {
    if (const auto held = unsaved_.find(key); held != unsaved_.end()) return held->second;
    const std::optional<std::string> text = Read(ItemName(key));
    return text ? ParseValue(key, text->c_str()) : std::nullopt;
}

void LocalStorageStore::WriteAll(const Writes& writes) {
    Writes all(unsaved_.begin(), unsaved_.end());
    all.insert(all.end(), writes.begin(), writes.end());
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;
    for (const auto& [key, value] : all) {
        const std::string name = ItemName(key);
        previous.emplace_back(name, Read(name));
        if (gr_storage_set(name.c_str(), std::to_string(value).c_str())) continue;
        const Writes tried(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(previous.size()));
        for (size_t i = previous.size(); i-- > 0;) {
            const auto& [itemName, before] = previous[i];
            const bool undone = before ? gr_storage_set(itemName.c_str(), before->c_str()) : gr_storage_remove(itemName.c_str());
            // The browser refused the undo too: the session keeps the value from before, and the next
            // write puts it back.
            // A value kept for the session already stays what the session holds.
            if (!undone && before) {
                if (std::optional<int32_t> value = ParseValue(tried[i].first, before->c_str()))
                    unsaved_.try_emplace(tried[i].first, *value);
            }
        }
        Refused("store '" + key + "'");
    }
    unsaved_.clear();
}

void LocalStorageStore::SetInt(const std::string& key, int32_t value) {
    try {
        WriteAll({{key, value}});
    } catch (const std::runtime_error& e) {
        unsaved_.insert_or_assign(key, value);
        throw KeptForSession(std::string(e.what()) + "; kept until the page closes");
    }
}

void LocalStorageStore::SetInts(const Writes& writes) { WriteAll(writes); }

// Goes through the parser, so an item that exists but holds no whole number gives false.
bool LocalStorageStore::HasKey(const std::string& key) { return GetInt(key).has_value(); }

void LocalStorageStore::DeleteKey(const std::string& key) {
    unsaved_.erase(key);
    if (!gr_storage_remove(ItemName(key).c_str())) Refused("remove '" + key + "'");
}

void LocalStorageStore::DeleteAll() {
    unsaved_.clear();
    if (!gr_storage_remove_all(kPrefix)) Refused("erase the saved progress");
}

std::map<std::string, int32_t> LocalStorageStore::Entries() {
    char* text = gr_storage_list(kPrefix);
    if (!text) Refused("list the saved progress");
    const nlohmann::json items = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    std::map<std::string, int32_t> entries;
    if (items.is_array()) {
        for (const nlohmann::json& item : items) {
            if (!item.is_array() || item.size() != 2 || !item[0].is_string() || !item[1].is_string()) continue;
            const std::string key = item[0].get<std::string>();
            if (std::optional<int32_t> value = ParseValue(key, item[1].get<std::string>().c_str())) entries.emplace(key, *value);
        }
    }
    for (const auto& [key, value] : unsaved_) entries.insert_or_assign(key, value);
    return entries;
}
