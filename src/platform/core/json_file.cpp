/*
 * Turns a file's text into a JSON tree and its faults into one-line errors that say where they
 * are. Read maps each failed file status to a ContentError and hands good text to Parse, which
 * runs the library's SAX parser over a LocatingReader. That reader builds the tree itself, keeping
 * a stack of open containers from which both the insertion point and the key path of an error are
 * taken. Render, apart from this, shortens values for messages.
 */
#include "platform/core/json_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/content_error.h"
#include "platform/core/near_name.h"
#include "platform/core/whole_file.h"

namespace {

using json = nlohmann::json;

// The limit counts bytes and must be at least 3, or limit - 3 wraps around. At limit 48 a longer
// text keeps up to 45 bytes before the dots.
std::string Cut(std::string s, size_t limit) {
    if (s.size() <= limit) return s;
    size_t end = limit - 3;
    // Never split a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end) + "...";
}

// Builds the document like the library's own reader does, but keeps the key path of the value
// being read, refuses deep nesting and turns every fault into one located message.
class LocatingReader {
public:
    explicit LocatingReader(const std::string& text) : text_(text) {}

    // Returning false from one of these callbacks stops the parser, so passing on the result of
    // Fail ends the read.
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Enter(json::object()); }
    bool start_array(std::size_t) { return Enter(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k) {
        // Checked before the value arrives, since Insert would silently overwrite the earlier one
        // through operator[].
        if (open_.back().value->contains(k)) return Fail("key '" + k + "' appears twice");
        open_.back().key = k;
        return true;
    }
    bool parse_error(std::size_t offset, const std::string&, const json::exception& e) {
        std::string what = e.what();
        // The library's text starts with its own tag and, for syntax errors, the position again.
        size_t detail = what.find("syntax error");
        // Other faults, such as a number overflow, carry no "syntax error"; for them only the
        // bracketed tag is dropped, or nothing when there is none.
        if (detail == std::string::npos) detail = what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2;
        return Fail("invalid JSON: " + Cut(what.substr(detail), 160), Position(offset));
    }

    json root;
    std::string error;  // empty while reading goes well

private:
    struct Level {
        // Points into the tree under root. Only the innermost open container grows, and its
        // finished children are no longer on the stack, so a reallocating push_back leaves these
        // pointers valid.
        json* value;
        std::string key;
    };

    bool Put(json v) { return Insert(std::move(v)) != nullptr; }
    json* Insert(json v) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        Level& top = open_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(v));
            return &top.value->back();
        }
        return &((*top.value)[top.key] = std::move(v));
    }
    bool Enter(json container) {
        // Tested before the container is placed: with 64 levels open, the next one is refused.
        if (static_cast<int>(open_.size()) >= JsonFile::kMaxDepth)
            return Fail("nested deeper than " + std::to_string(JsonFile::kMaxDepth) + " levels");
        json* placed = Insert(std::move(container));
        open_.push_back({placed, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // "line 3, column 9, field 'objects[2].speed': what", as far as each part is known.
    bool Fail(const std::string& what, std::string where = {}) {
        if (!error.empty()) return false;
        std::string keys = KeyPath();
        if (!keys.empty()) where += (where.empty() ? "" : ", ") + std::string("field '") + keys + "'";
        error = (where.empty() ? "" : where + ": ") + what;
        return false;
    }
    // "objects[2].components[0].speed" for the value being read.
    std::string KeyPath() const {
        std::string out;
        for (size_t i = 0; i < open_.size(); ++i) {
            // In an array of three whose last element is an open object, size 3 gives index 2; in
            // an innermost array with two finished elements, the third being read also gets 2.
            const Level& o = open_[i];
            if (o.value->is_array()) {
                // Containers below this one are already in it; the value being read is not yet.
                size_t index = o.value->size() - (i + 1 < open_.size() ? 1 : 0);
                // Appended piece by piece: a prefix insert trips GCC 12's -Wrestrict false positive.
                out += '[';
                out += std::to_string(index);
                out += ']';
            } else if (!o.key.empty()) {
                if (!out.empty()) out += '.';
                out += o.key;
            }
        }
        return out;
    }

    std::string Position(size_t offset) const {
        offset = std::min(offset, text_.size());
        size_t line = 1, lineStart = 0;
        for (size_t i = 0; i < offset; ++i)
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
    }

    const std::string& text_;
    std::vector<Level> open_;
};

// An inner container is elided when nested is set, so recursion goes one level down:
// {"a":[1,2],"b":3} comes out as {"a": [...], "b": 3}.
std::string Render(const json& v, bool nested, size_t limit) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw while an error message is being
    // built.
    if (!v.is_structured()) return Cut(v.dump(-1, ' ', false, json::error_handler_t::replace), limit);
    const bool array = v.is_array();
    if (v.empty()) return array ? "[]" : "{}";
    if (nested) return array ? "[...]" : "{...}";
    std::string out = array ? "[" : "{";
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (out.size() > limit) {
            out += "...";
            break;
        }
        if (it != v.begin()) out += ", ";
        if (!array) out += Cut(json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace), limit) + ": ";
        out += Render(it.value(), true, limit);
    }
    // One character is held back for the bracket, so the whole stays within limit.
    return Cut(out, limit - 1) + (array ? "]" : "}");
}

// A hint naming the file beside a missing one that its name was probably meant to be.
std::string NearFile(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, a directory that cannot be listed yields no names instead of an
    // exception that would displace the missing file's own error.
    std::error_code error;
    std::vector<std::string> names;
    for (fs::directory_iterator it(fs::path(path).parent_path(), error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return NearName::Hint(fs::path(path).filename().string(), names);
}

}  // namespace

json JsonFile::Read(const std::string& path) {
    std::string text;
    switch (WholeFile::Read(path, text, kMaxBytes)) {
        case WholeFile::Status::Ok: break;
        case WholeFile::Status::Missing: throw ContentError(path + ": cannot be read" + NearFile(path));
        case WholeFile::Status::Failed: throw ContentError(path + ": cannot be read", true);
        case WholeFile::Status::NotRegular: throw ContentError(path + ": not a regular file", true);
        case WholeFile::Status::TooBig:
            throw ContentError(path + ": bigger than the " + std::to_string(kMaxBytes >> 20) + " MiB a file may have", true);
    }
    return Parse(text, path);
}

json JsonFile::Read(const std::string& path, const std::string& referrer) {
    try {
        return Read(path);
    } catch (const ContentError& e) {
        throw ContentError(referrer + ": " + e.what(), true);
    }
}

json JsonFile::Parse(const std::string& text, const std::string& path) {
    LocatingReader reader(text);
    const bool ok = json::sax_parse(text, &reader);
    if (!ok || !reader.error.empty())
        throw ContentError(path + ": " + (reader.error.empty() ? "invalid JSON" : reader.error), true);
    // root is a member, so without the move returning it would copy the whole tree.
    return std::move(reader.root);
}

std::string JsonFile::Quote(const json& value) { return Render(value, false, kQuoteLength); }
