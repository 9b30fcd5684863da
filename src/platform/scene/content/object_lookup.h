#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

struct TypeInfo;

// What a parsed reference (ObjectPath) names inside a tree of game objects.
class ObjectLookup {
public:
    // The one rule for which component a reference means: the first one, in the object's
    // order and not being destroyed, that is of type `named` or derives from it (any type when
    // `named` is null) and is a T.
    template <class T = Component>
    static T* MatchComponent(const GameObject& object, const TypeInfo* named);

    // Walks down from `object` through the children named parts[from], parts[from + 1], ...
    static GameObject* Descend(GameObject* object, const std::vector<std::string>& parts, size_t from = 0);

private:
    static bool Named(const Component& component, const TypeInfo* named);
};

template <class T>
T* ObjectLookup::MatchComponent(const GameObject& object, const TypeInfo* named) {
    for (const auto& c : object.components())
        if (Named(*c, named))
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
