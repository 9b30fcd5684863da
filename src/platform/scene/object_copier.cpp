/*
 * Deep-copies a tree of game objects in two passes that share one RemapTable. Mirror first builds
 * every object and component of the copy and records which original each one stands for.
 * CopyFields then walks both trees side by side and fills in the component fields. The order
 * matters: a field may refer to a component anywhere in the tree, so the table must be complete
 * before such fields are copied. Both passes must skip the same destroyed children and components.
 */
#include "platform/scene/object_copier.h"

#include <stdexcept>

#include "platform/core/fields.h"
#include "platform/core/remap_table.h"
#include "platform/scene/component.h"
#include "platform/scene/type_registry.h"

GameObject* ObjectCopier::Copy(const GameObject& original, ObjectList& roots) {
    RemapTable map;
    GameObject* copy = Mirror(original, nullptr, roots, map);
    CopyFields(original, *copy, map);
    return copy;
}

// Recurses parent first, so each copied child is created under a parent that already exists.
GameObject* ObjectCopier::Mirror(const GameObject& original, GameObject* parent, ObjectList& roots, RemapTable& map) {
    GameObject* copy = GameObject::Make(original.name, parent, &roots, false);
    FieldsOf<GameObject>().CopyObject(*copy, original, map);
    FieldsOf<Transform>().CopyObject(copy->transform(), original.transform(), map);
    map.Add(&original, copy);
    map.Add(&original.transform(), &copy->transform());
    for (const auto& c : original.components()) {
        if (c->destroyed()) continue;
        const TypeInfo& type = c->type();
        // A type without a factory stops the whole copy with an exception, even when it sits deep
        // in the tree.
        if (!type.makeComponent) throw std::logic_error("component type " + type.name + " cannot be copied");
        Component* made = copy->Attach(type.makeComponent(), type);
        made->SetEnabled(c->enabled());
        map.Add(c.get(), made);
    }
    for (const auto& child : original.children())
        if (!child->destroyed()) Mirror(*child, copy, roots, map);
    return copy;
}

void ObjectCopier::CopyFields(const GameObject& original, GameObject& copy, RemapTable& map) {
    for (const auto& c : original.components()) {
        if (c->destroyed()) continue;
        // Mirror registered each live component as a Component*, so the lookup finds it and the
        // cast fits.
        auto* target = static_cast<Component*>(map.Find(c.get()));
        if (c->type().fields) c->type().fields->CopyObject(*target, *c, map);
    }
    // Counts live children only, because Mirror made no copy of destroyed ones: if the second of
    // three is destroyed, the original's third pairs with the copy's index 1.
    size_t index = 0;
    for (const auto& child : original.children())
        if (!child->destroyed()) CopyFields(*child, *copy.children()[index++], map);
}
