/*
 * Loads, saves and copies Ref<T> fields. Load turns a path into a pointer or throws ContentError,
 * Save asks the dump context for the path, and Copy redirects the pointer through the remap table.
 */
#pragma once
// The codec of a reference to a game object, a transform or a component: content writes it as
// a path ("a/b#Type", "prefabs/x.json:a#Type"), the loading context finds the object and the
// type part picks the component.
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/object_path.h"
#include "platform/core/ref.h"
#include "platform/scene/content/object_lookup.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registry.h"

template <class T>
T* ResolveReference(const std::string& ref, LoadContext& ctx) {
    const ObjectPath path = ObjectPath::Parse(ref);
    // The cast gives null for an object of another kind, so that case ends in the same error as a
    // path that finds nothing.
    GameObject* object = dynamic_cast<GameObject*>(ctx.FindObject(path));
    if (!object) throw ContentError("reference '" + ref + "' does not resolve");
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object->transform();
    } else {
        const TypeInfo* wanted = nullptr;
        // The lookup runs only when the path has a type part; without one, wanted stays null and
        // only T narrows the match.
        if (!path.type.empty() && !(wanted = TypeRegistry::Get().Find(path.type)))
            throw ContentError("reference '" + ref + "' names an unknown type '" + path.type + "'");
        if (T* found = ObjectLookup::MatchComponent<T>(*object, wanted)) return found;
        throw ContentError("reference '" + ref + "': the object has no component of the expected type");
    }
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        // JSON null is a valid empty reference, while other values that are not strings are
        // reported as the wrong type.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) codec::WrongType("a reference path", j);
        v = ResolveReference<T>(j.get<std::string>(), ctx);
    }
    static nlohmann::json Save(const Ref<T>& v, DumpContext& ctx) { return ctx.PathOf(static_cast<const Object*>(v.TryGet())); }
    static void Copy(Ref<T>& d, const Ref<T>& s, RemapTable& map) {
        T* target = s.TryGet();
        Object* mapped = target ? map.Find(target) : nullptr;
        // A target in the map gives way to its counterpart, and one outside it stays shared with
        // the source. A counterpart that is not a T gives null.
        d = mapped ? dynamic_cast<T*>(mapped) : target;
    }
};
