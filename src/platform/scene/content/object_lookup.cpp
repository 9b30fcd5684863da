/*
 * Resolves the steps of a parsed reference: whether a component fits the type it names, and which
 * object a list of child names leads to.
 */
#include "platform/scene/content/object_lookup.h"

#include "platform/scene/type_registry.h"

bool ObjectLookup::Named(const Component& component, const TypeInfo* named) {
    return !component.destroyed() && (!named || component.type().IsA(named));
}

GameObject* ObjectLookup::Descend(GameObject* object, const std::vector<std::string>& parts, size_t from) {
    for (size_t i = from; object && i < parts.size(); ++i) {
        GameObject* next = nullptr;
        for (const auto& c : object->children())
            if (c->name == parts[i]) {
                // Among siblings of the same name the first wins.
                next = c.get();
                break;
            }
        object = next;
    }
    return object;
}
