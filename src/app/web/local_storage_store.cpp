/*
 * Keeps whole numbers in the browser's localStorage as decimal text, each under its key with
 * kPrefix in front. The JavaScript functions touch the storage and report refused writes as 0; the
 * C++ methods add the prefix, parse the text and turn a refusal into an exception. SetInts goes
 * further and puts back what it had replaced. Text that is no whole number counts as absent in
 * every read.
 */
#include "app/web/local_storage_store.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include <emscripten/emscripten.h>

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

// A missing item returns a null pointer, while an empty one returns an allocated empty string, so
// callers can tell them apart. The extra byte is for the terminator, which lengthBytesUTF8 leaves
// out.
EM_JS(char*, gr_storage_get, (const char* name), {
    const value = localStorage.getItem(UTF8ToString(name));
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

EM_JS(void, gr_storage_remove, (const char* name), { localStorage.removeItem(UTF8ToString(name)); });

// Names are gathered first and removed afterwards, because removing an item during the walk shifts
// the indexes and would skip some.
EM_JS(void, gr_storage_remove_all, (const char* prefix), {
    const start = UTF8ToString(prefix);
    const names = [];
    for (let i = 0; i < localStorage.length; ++i)
        if (localStorage.key(i).startsWith(start)) names.push(localStorage.key(i));
    names.forEach(name => localStorage.removeItem(name));
});

// Every item under `prefix` as lines "key<TAB>value", the prefix cut off.
EM_JS(char*, gr_storage_list, (const char* prefix), {
    const start = UTF8ToString(prefix);
    let lines = "";
    for (let i = 0; i < localStorage.length; ++i) {
        const name = localStorage.key(i);
        if (name.startsWith(start)) lines += name.substring(start.length) + '\t' + localStorage.getItem(name) + '\n';
    }
    const size = lengthBytesUTF8(lines) + 1;
    const text = _malloc(size);
    stringToUTF8(lines, text, size);
    return text;
});

namespace {
std::string ItemName(const std::string& key) { return LocalStorageStore::kPrefix + key; }

// A value another page or a person changed into something that is not a whole number reads as
// absent, as a missing entry does.
std::optional<int32_t> ParseValue(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // `end == text` catches text with no digits, the empty string included, and the check for the
    // terminator catches leftovers such as "12a".
    if (end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}
}  // namespace

bool LocalStorageStore::Available() { return gr_storage_available() != 0; }

std::optional<int32_t> LocalStorageStore::GetInt(const std::string& key) {
    char* text = gr_storage_get(ItemName(key).c_str());
    if (!text) return std::nullopt;
    std::optional<int32_t> value = ParseValue(text);
    std::free(text);
    return value;
}

void LocalStorageStore::SetInt(const std::string& key, int32_t value) {
    if (!gr_storage_set(ItemName(key).c_str(), std::to_string(value).c_str()))
        throw std::runtime_error("saved progress: the browser refused to store '" + key + "'");
}

// Writes one by one, noting each old text first. If the third write is refused, the first three
// entries are put back and the call throws.
void LocalStorageStore::SetInts(const Writes& writes) {
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;
    for (const auto& [key, value] : writes) {
        const std::string name = ItemName(key);
        char* old = gr_storage_get(name.c_str());
        // The old text is kept as it stands, not parsed, so even a value that reads as absent is
        // restored exactly. No value means the item didn't exist, and undoing removes it.
        previous.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        std::free(old);
        if (gr_storage_set(name.c_str(), std::to_string(value).c_str())) continue;
        // Goes backwards so that, should a key come twice, its oldest text is restored last.
        for (auto undo = previous.rbegin(); undo != previous.rend(); ++undo) {
            if (undo->second) gr_storage_set(undo->first.c_str(), undo->second->c_str());
            else gr_storage_remove(undo->first.c_str());
        }
        throw std::runtime_error("saved progress: the browser refused to store '" + key + "'");
    }
}

// Goes through the parser, so an item that exists but holds no whole number gives false.
bool LocalStorageStore::HasKey(const std::string& key) { return GetInt(key).has_value(); }

void LocalStorageStore::DeleteKey(const std::string& key) { gr_storage_remove(ItemName(key).c_str()); }

// Items without the prefix, which other pages of the same origin may own, stay.
void LocalStorageStore::DeleteAll() { gr_storage_remove_all(kPrefix); }

std::map<std::string, int32_t> LocalStorageStore::Entries() {
    std::map<std::string, int32_t> entries;
    char* text = gr_storage_list(kPrefix);
    const std::string lines(text);
    std::free(text);
    size_t start = 0;
    while (start < lines.size()) {
        const size_t end = lines.find('\n', start);
        const size_t tab = lines.find('\t', start);
        // In "coins\t12\n" the tab is at 5 and the end at 8, giving the key "coins" and the 2
        // characters "12". A line without a tab, as a stored value with a line break can leave,
        // finds a later tab or none and is skipped.
        if (tab < end)
            if (std::optional<int32_t> value = ParseValue(lines.substr(tab + 1, end - tab - 1).c_str()))
                entries.emplace(lines.substr(start, tab - start), *value);
        start = end + 1;
    }
    return entries;
}
