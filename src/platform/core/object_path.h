#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

struct TypeInfo;

// A reference as content and scripts write it: "[file.json[:]][a/b][#Type]". The object part
// is a path of names joined by '/' inside `file` (a prefab), or inside the file being loaded
// (the running scene for a script) when there is no file.
class ObjectPath {
public:
    std::string text;  // as written
    std::string file;  // "prefabs/x.json", or empty
    std::string path;  // empty with a file: the file's root
    std::string type;  // a component type name, or empty: none named

    // Throws ContentError when text after ".json" is neither ":path" nor "#Type".
    static ObjectPath Parse(const std::string& text);

    // The one rule for which component a reference means: the first one, in the object's
    // order and not being destroyed, that is of type `named` or derives from it (any type when
    // `named` is null) and is a T.
    template <class T = Component>
    static T* MatchComponent(const GameObject& object, const TypeInfo* named);

    static std::vector<std::string> Split(const std::string& path);
    // Walks down from `object` through the children named parts[from], parts[from + 1], ...
    static GameObject* Descend(GameObject* object, const std::vector<std::string>& parts, size_t from = 0);

private:
    static bool Named(const Component& component, const TypeInfo* named);
};

template <class T>
T* ObjectPath::MatchComponent(const GameObject& object, const TypeInfo* named) {
    for (const auto& c : object.components())
        if (Named(*c, named))
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
