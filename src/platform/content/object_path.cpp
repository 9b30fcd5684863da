/*
 * Splits a path at its slashes and walks down an object tree by the resulting names.
 */
#include "platform/content/object_path.h"

#include "platform/game_object.h"

std::vector<std::string> ObjectPath::Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // With `<=`, an empty last part is kept: "a/" gives "a" and "", and an empty path gives one
    // empty name.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

GameObject* ObjectPath::Descend(GameObject* object, const std::vector<std::string>& parts, size_t from) {
    // With no parts left the starting object is returned; a name not found ends the walk with
    // null.
    for (size_t i = from; object && i < parts.size(); ++i) {
        GameObject* next = nullptr;
        for (const auto& c : object->children())
            if (c->name == parts[i]) {
                // Among children of the same name, the first wins.
                next = c.get();
                break;
            }
        object = next;
    }
    return object;
}
