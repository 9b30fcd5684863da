/*
 * Cuts a reference into file, object path and type, and a path into its names. Parse takes the
 * type off at the first '#' before it looks for ".json".
 */
#include "platform/core/object_path.h"

#include "platform/core/content_error.h"

ObjectPath ObjectPath::Parse(const std::string& text) {
    ObjectPath ref;
    ref.text = text;
    const size_t hash = text.find('#');
    std::string object = text.substr(0, hash);
    if (hash != std::string::npos) ref.type = text.substr(hash + 1);
    const size_t ext = object.find(".json");
    if (ext == std::string::npos) {
        ref.path = std::move(object);
        return ref;
    }
    // The 5 is the length of ".json": "a.json:b/c" gives file "a.json" and path "b/c".
    ref.file = object.substr(0, ext + 5);
    if (object.size() > ext + 5) {
        if (object[ext + 5] != ':')
            throw ContentError("reference '" + text + "': expected ':' and an object path after '" + ref.file + "'");
        ref.path = object.substr(ext + 6);
    }
    return ref;
}

std::vector<std::string> ObjectPath::Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // With <=, a trailing '/' yields a last empty name: "a/" gives {"a", ""}.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
