/*
 * Turns the JSON of one content file into object trees. Build walks the entries depth first,
 * making objects, prefab copies and components, and queues each component's JSON in pending_;
 * LoadFields then works through that queue once the whole tree stands. Names and poses are not
 * queued: LoadHeader reads them during the first pass. The place members (file, objectPath,
 * component) are moved along with the work, because error messages take their location from them.
 * The queue points into the caller's JSON, which must therefore stay alive and unchanged until the
 * load call returns.
 */
#include "platform/scene/content/object_tree_loader.h"

#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/fields.h"
#include "platform/core/near_name.h"
#include "platform/core/object_path.h"
#include "platform/scene/component.h"
#include "platform/scene/content/asset_source.h"
#include "platform/scene/content/object_lookup.h"
#include "platform/scene/object_copier.h"
#include "platform/scene/type_registry.h"

ObjectTreeLoader::ObjectTreeLoader(AssetSource& assets, std::string fileName, ObjectList& roots)
    : assets_(assets), roots_(roots) {
    file = std::move(fileName);
}

std::vector<GameObject*> ObjectTreeLoader::LoadList(const nlohmann::json& objects) {
    if (!objects.is_array()) throw ContentError(file + ": field 'objects': expected a list of objects", true);
    for (const auto& entry : objects) fileRoots_.push_back(Build(entry, nullptr, ""));
    LoadFields();
    return fileRoots_;
}

GameObject* ObjectTreeLoader::LoadOne(const nlohmann::json& object) {
    fileRoots_.push_back(Build(object, nullptr, ""));
    LoadFields();
    return fileRoots_.front();
}

GameObject* ObjectTreeLoader::Build(const nlohmann::json& entry, GameObject* parent, const std::string& parentPath) {
    // Until the entry's own name is known the place is its parent, so a nameless entry is reported
    // under the object that holds it.
    objectPath = parentPath;
    component.clear();
    if (!entry.is_object()) throw ContentError(Where() + ": expected an object entry", true);
    if (!entry.contains("name") || !entry["name"].is_string())
        throw ContentError(Where() + ": an object needs a \"name\" string", true);
    std::string name = entry["name"].get<std::string>();
    // A child "Lid" of "Chest" gets "Chest/Lid"; a root's path is its bare name.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    objectPath = path;

    GameObject* object = nullptr;
    if (entry.contains("prefab")) {
        auto scope = EnterField("prefab");
        if (!entry["prefab"].is_string()) throw ContentError(Where() + ": expected a file path", true);
        GameObject* asset = nullptr;
        ContentError::Locate([&] { asset = assets_.LoadPrefab(entry["prefab"].get<std::string>()); }, [&] { return Where(); });
        // The entry works on a copy, so the name, components and modifications applied below do
        // not reach the shared prefab asset.
        object = ObjectCopier::Copy(*asset, roots_);
        if (parent) object->Reparent(parent);
        object->name = name;
    } else {
        object = GameObject::Make(name, parent, &roots_, false);
    }
    LoadHeader(*object, entry);
    // The order counts: modifications come after the entry's own components, so they can target
    // those too, and before its children, so they can only reach inner objects that came with the
    // prefab copy.
    if (entry.contains("components")) AddComponents(*object, entry["components"], path);
    if (entry.contains("modify")) ApplyModifications(*object, entry["modify"], path);
    if (entry.contains("children")) {
        if (!entry["children"].is_array()) throw ContentError(Where() + ": field 'children': expected a list", true);
        for (const auto& child : entry["children"]) Build(child, object, path);
    }
    return object;
}

// The keys of an entry that build the tree are the loader's; the rest are the object's and its pose's.
void ObjectTreeLoader::LoadHeader(GameObject& object, const nlohmann::json& entry) {
    ContentError::Locate(
        [&] {
            // Object and pose keys lie side by side in one flat entry, so each of the two loads is
            // also handed the other's field table and the tree keys.
            FieldsOf<GameObject>().LoadObject(object, entry, *this, {"components", "children", "prefab", "modify"},
                                              &FieldsOf<Transform>());
            FieldsOf<Transform>().LoadObject(object.transform(), entry, *this,
                                             {"components", "children", "prefab", "modify"}, &FieldsOf<GameObject>());
        },
        [&] { return Where(); });
}

void ObjectTreeLoader::AddComponents(GameObject& object, const nlohmann::json& list, const std::string& path) {
    if (!list.is_array()) throw ContentError(Where() + ": field 'components': expected a list", true);
    for (const auto& entry : list) {
        // Cleared for each entry, so a fault in this one's type is not reported under the
        // component handled before it.
        component.clear();
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw ContentError(Where() + ": a component needs a \"type\" string", true);
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type || !type->makeComponent)
            throw ContentError(Where() + ": unknown component type '" + typeName + "'" +
                                   NearName::Hint(typeName, TypeRegistry::Get().NamesThatMake(true)), true);
        Component* c = object.AddComponent(*type);
        if (entry.contains("enabled")) {
            component = typeName;
            bool enabled = true;
            // The enabled flag is read here in the first pass; LoadFields later lists it with
            // "type" among the keys that are not component fields.
            auto scope = EnterField("enabled");
            try {
                FieldCodec<bool>::Load(enabled, entry["enabled"], *this);
            } catch (const ContentError& e) {
                throw ContentError(Where() + ": " + e.what(), true);
            }
            c->SetEnabled(enabled);
        }
        // The entry is kept by address, and the path by value because objectPath will have moved
        // on by the time the fields are loaded.
        pending_.push_back({c, &entry, path});
    }
}

void ObjectTreeLoader::ApplyModifications(GameObject& instance, const nlohmann::json& list, const std::string& path) {
    if (!list.is_array()) throw ContentError(Where() + ": field 'modify': expected a list", true);
    for (const auto& entry : list) {
        // Checked here: value() on anything else would throw a JSON error, not a content error.
        if (!entry.is_object() || (entry.contains("object") && !entry["object"].is_string()) ||
            (entry.contains("component") && !entry["component"].is_string()))
            throw ContentError(Where() + ": modify: expected {\"object\": path, \"component\": type, \"fields\": {...}}", true);
        std::string inner = entry.value("object", "");
        std::string typeName = entry.value("component", "");
        // An empty "object" means the instance itself; "Body/Arm" walks two children down from it.
        GameObject* target = inner.empty() ? &instance : ObjectLookup::Descend(&instance, ObjectPath::Split(inner));
        if (!target) throw ContentError(Where() + ": modify: no object '" + inner + "' in the instance", true);
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        // An unknown type name and a type the target lacks both leave this null and end in the
        // same error.
        Component* found = type ? ObjectLookup::MatchComponent(*target, type) : nullptr;
        if (!found) throw ContentError(Where() + ": modify: no component '" + typeName + "' on '" + inner + "'", true);
        if (!entry.contains("fields")) throw ContentError(Where() + ": modify: needs \"fields\"", true);
        // Fields load in queue order, so a value given here lands after the one from the entry's
        // own component and replaces it.
        pending_.push_back({found, &entry["fields"], inner.empty() ? path : path + "/" + inner});
    }
}

void ObjectTreeLoader::LoadFields() {
    for (const auto& p : pending_) {
        // The place is set again for each queued item, since Build left it at the last entry it
        // visited.
        objectPath = p.objectPath;
        component = p.component->type().name;
        const Fields* fields = p.component->type().fields;
        if (!fields) continue;
        ContentError::Locate([&] { fields->LoadObject(*p.component, *p.fields, *this, {"type", "enabled"}); },
                             [&] { return Where(); });
    }
    pending_.clear();
    objectPath.clear();
    component.clear();
}

// The first part picks a root and the rest descends from it: "Chest/Lid" finds root "Chest", then
// its child from part 1 on. When two roots share a name only the first is searched, even if the
// rest of the path is not found there.
GameObject* ObjectTreeLoader::FindInFile(const std::string& path) const {
    std::vector<std::string> parts = ObjectPath::Split(path);
    for (GameObject* root : fileRoots_)
        if (root->name == parts[0]) return ObjectLookup::Descend(root, parts, 1);
    return nullptr;
}

// A reference without a file part points into the file being loaded; one with a file part is left
// to the asset source.
GameObject* ObjectTreeLoader::FindObject(const ObjectPath& ref) {
    return ref.file.empty() ? FindInFile(ref.path) : assets_.FindPrefabObject(ref);
}

const Record* ObjectTreeLoader::LoadRecord(const std::string& path) { return assets_.LoadRecord(path); }
