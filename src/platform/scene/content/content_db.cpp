/*
 * Loads the game's records, prefabs and scenes from JSON under one content folder. Records and
 * prefabs are loaded on first request and kept by path, so later requests share one object; scenes
 * are built afresh each time. The loaders of single files come back here for the files they refer
 * to, which makes loading recursive, and the caches also serve to handle files that refer to each
 * other. The constructor reads the scene list and registers with the engine as its scene source.
 * ValidateAll takes the same loading paths and adds rule checks, without starting a scene.
 */
#include "platform/scene/content/content_db.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>

#include "platform/audio/sound_recipes.h"
#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/fields.h"
#include "platform/core/json_file.h"
#include "platform/core/near_name.h"
#include "platform/core/object_path.h"
#include "platform/core/record.h"
#include "platform/scene/content/content_checks.h"
#include "platform/scene/content/object_lookup.h"
#include "platform/scene/content/object_tree_loader.h"
#include "platform/scene/type_registry.h"

namespace fs = std::filesystem;

namespace {
// Records may only point at other records and at prefabs.
class RecordContext : public LoadContext {
public:
    explicit RecordContext(ContentDb& db) : db_(db) {}
    GameObject* FindObject(const ObjectPath& ref) override {
        // A reference without a file means an object in the tree being loaded, and a record has no
        // such tree.
        return ref.file.empty() ? nullptr : db_.FindPrefabObject(ref);
    }
    const Record* LoadRecord(const std::string& path) override { return db_.LoadRecord(path); }

private:
    ContentDb& db_;
};
// scenes.json: the scenes of the game.
struct SceneList : Describable {
    std::vector<std::string> scenes;

    static void Describe(Fields& f) {
        f.Add("scenes", &SceneList::scenes).Required().Doc("scene file names in order; the game starts in the first");
    }
};

std::string FaultText(const Fields::Fault& fault) {
    return (fault.field.empty() ? "" : "field '" + fault.field + "': ") + fault.message;
}

// The structural rules of every component in the tree, depth first. A prefab's root is not placed.
void CheckRules(const std::string& file, const std::string& path, const GameObject& object, bool placed) {
    for (const auto& c : object.components())
        if (c->type().fields)
            if (auto fault = c->type().fields->FindFault(*c, placed))
                throw ContentError(file + ": object '" + path + "': " + c->type().name + (fault->field.empty() ? ": " : ".") +
                                       FaultText(*fault),
                                   true);
    // Whatever the root is, its children sit under a parent, so they count as placed.
    for (const auto& child : object.children()) CheckRules(file, path + "/" + child->name, *child, true);
}
}  // namespace

// The error_code form reports an unreadable path as no folder, so callers get a ContentError and
// not a filesystem exception.
void ContentDb::RequireFolder(const std::string& root) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) throw ContentError(root + ": the content folder does not exist", true);
}

ContentDb::ContentDb(std::string root, Engine& engine) : root_(std::move(root)), engine_(engine) {
    RequireFolder(root_);
    SceneList list;
    LoadContext ctx;
    // Set before anything is read, so that a fault in the file can be reported with its place.
    ctx.file = FullPath("scenes.json");
    ContentError::Locate(
        [&] {
            FieldsOf<SceneList>().LoadObject(list, JsonFile::Read(ctx.file, "the content folder's scene list"), ctx);
            // The game starts in the first scene, so an empty list is a fault of the file.
            if (list.scenes.empty() || list.scenes.size() > kMaxScenes) {
                auto scope = ctx.EnterField("scenes");
                throw ContentError(ctx.Where() + ": the list needs 1 to " + std::to_string(kMaxScenes) +
                                       " scenes, it has " + std::to_string(list.scenes.size()),
                                   true);
            }
        },
        [&] { return ctx.Where(); });
    // Taken over only once the list has passed, so scenes_ holds at least one entry from here on.
    scenes_ = std::move(list.scenes);
    // The engine is given a plain pointer to this object, which is why the destructor withdraws
    // it.
    engine_.SetSceneSource(this);
}

ContentDb::~ContentDb() {
    // The prefab objects go here, before the destructor's end takes down the other members.
    assetRoots_.clear();
    // The engine may be gone already or replaced by another. Only its address is compared until it
    // proves to be the current one.
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.SetSceneSource(nullptr);
}

std::string ContentDb::FullPath(const std::string& path) const {
    // Content paths are relative and stay inside the content folder.
    fs::path p(path);
    // Two dots are refused anywhere in the text, not just as a folder of their own: "a/../b.json"
    // fails and so does "a..b.json".
    if (p.is_absolute() || path.find("..") != std::string::npos)
        throw ContentError("content path '" + path + "' must be relative to the content folder", true);
    return (fs::path(root_) / p).string();
}

// A missing file is the fault of whoever refers to it, and that loader adds its own place.
nlohmann::json ContentDb::ReadJson(const std::string& path) const { return JsonFile::Read(FullPath(path)); }

const Record* ContentDb::LoadRecord(const std::string& path) {
    // The key is the path as spelled by whoever refers to it. During a load this can return a
    // record that is still being filled: when A refers to B and B back to A, the inner request for
    // A ends here.
    if (auto it = records_.find(path); it != records_.end()) return it->second.get();
    nlohmann::json doc = ReadJson(path);
    std::string full = FullPath(path);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw ContentError(full + ": a record needs a \"type\" string", true);
    const TypeInfo* type = TypeRegistry::Get().Find(doc["type"].get<std::string>());
    // A type may be known and still not be a record; without makeRecord it is refused like an
    // unknown name.
    if (!type || !type->makeRecord)
        throw ContentError(full + ": unknown record type '" + doc["type"].get<std::string>() + "'" +
                               NearName::Hint(doc["type"].get<std::string>(), TypeRegistry::Get().NamesThatMake(false)), true);
    std::unique_ptr<Record> record = type->makeRecord();
    record->assetPath = path;
    Record* raw = record.get();
    records_[path] = std::move(record);  // cached first, so records may refer to each other
    RecordContext ctx(*this);
    ctx.file = full;
    ctx.component = type->name;
    try {
        ContentError::Locate([&] { type->fields->LoadObject(*raw, doc, ctx, {"type"}); }, [&] { return ctx.Where(); });
    } catch (...) {
        records_.erase(path);
        throw;
    }
    return raw;
}

GameObject* ContentDb::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    // A prefab enters prefabs_ only when it is complete, so a request for one still being loaded
    // gets past the cache and is caught here. With A holding B and B holding A, the second request
    // for A throws instead of recursing for ever.
    if (instancing_.count(path)) throw ContentError(FullPath(path) + ": the prefab contains itself", true);
    instancing_.insert(path);
    nlohmann::json doc = ReadJson(path);
    // The objects are loaded into assetRoots_, which keeps them until this object is destroyed;
    // prefabs_ holds plain pointers to their roots.
    ObjectTreeLoader loader(*this, FullPath(path), assetRoots_);
    GameObject* root = nullptr;
    try {
        root = loader.LoadOne(doc);
    } catch (...) {
        instancing_.erase(path);
        throw;
    }
    instancing_.erase(path);
    prefabs_[path] = root;
    return root;
}

GameObject* ContentDb::FindPrefabObject(const ObjectPath& ref) {
    GameObject* root = LoadPrefab(ref.file);
    // An empty inner path means the prefab itself; otherwise the path is split and followed down
    // from the root.
    return ref.path.empty() ? root : ObjectLookup::Descend(root, ObjectPath::Split(ref.path));
}

// Searches by identity, so only the very root that LoadPrefab returned has a path. A child of a
// prefab, or an object of a scene, gives an empty string.
std::string ContentDb::AssetOf(const GameObject& root) const {
    for (const auto& [path, object] : prefabs_)
        if (object == &root) return path;
    return {};
}

std::vector<GameObject*> ContentDb::LoadSceneObjects(const std::string& path, ObjectList& into) {
    nlohmann::json doc;
    // Only the reading is wrapped: a scene file that cannot be read is blamed on the list that
    // names it, while faults inside the scene name the scene file.
    ContentError::Locate([&] { doc = ReadJson(path); }, [&] { return FullPath("scenes.json") + ": field 'scenes'"; });
    if (!doc.is_object() || !doc.contains("objects"))
        throw ContentError(FullPath(path) + ": a scene needs an \"objects\" list", true);
    // The caller chooses where the objects go: the engine's staging list to play the scene, a
    // scratch list to check it.
    ObjectTreeLoader loader(*this, FullPath(path), into);
    return loader.LoadList(doc["objects"]);
}

void ContentDb::BuildScene(int index) {
    if (index < 0 || index >= SceneCount())
        throw ContentError(FullPath("scenes.json") + ": no scene " + std::to_string(index) + " in the list", true);
    std::vector<GameObject*> roots;
    try {
        roots = LoadSceneObjects(scenes_[static_cast<size_t>(index)], engine_.staging());
    } catch (...) {
        // Throws away what was built before the fault, so the next scene does not find half of
        // this one in staging.
        engine_.staging().clear();
        throw;
    }
    // Reached only when the whole file has loaded, so the engine is not handed part of a scene.
    engine_.BringToLife(roots);
}

void ContentDb::ValidateAll(ContentChecks* checks) {
    // Lists a folder's .json files first and loads them afterwards, outside the try, so that only
    // errors of the listing are reported as such. A folder that does not exist counts as empty.
    auto each = [&](const char* folder, auto&& load) {
        fs::path dir = fs::path(root_) / folder;
        std::vector<std::string> files;
        try {
            if (!fs::exists(dir)) return;
            // Folders may be links into another content folder; paths stay as the game spells them.
            // A .json entry that is not a folder is read, so one that is no regular file is refused.
            for (const auto& e : fs::recursive_directory_iterator(dir, fs::directory_options::follow_directory_symlink))
                if (!e.is_directory() && e.path().extension() == ".json")
                    files.push_back(e.path().lexically_relative(root_).generic_string());
        } catch (const fs::filesystem_error& e) {
            throw ContentError(dir.string() + ": cannot be listed: " + e.code().message(), true);
        }
        // Directory order differs between systems; sorting makes the first fault found the same
        // one everywhere.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) load(f);
    };
    // The game reads the sounds first, before any scene, and cannot run without them.
    SoundRecipes::Read(FullPath("audio/sounds.json"));
    // Materials too: one that nothing refers to yet is still shipped and must load.
    auto record = [&](const std::string& f) {
        const Record* loaded = LoadRecord(f);
        if (!loaded) return;
        // Looked up by the object's real class, since LoadRecord returns only the base type.
        const TypeInfo* type = TypeRegistry::Get().Find(std::type_index(typeid(*loaded)));
        // The rules run after LoadRecord has returned, when records that refer to each other have
        // been filled.
        if (auto fault = type && type->fields ? type->fields->FindFault(*loaded) : std::nullopt)
            throw ContentError(FullPath(f) + ": " + type->name + "." + FaultText(*fault), true);
        if (checks) checks->CheckRecord(FullPath(f), *loaded);
    };
    auto tree = [&](const std::string& f, const GameObject& root, bool placed) {
        CheckRules(FullPath(f), root.name, root, placed);
        // Comes after the structural rules, so the extra checks see a tree that has already passed
        // them. They are optional: a null `checks` leaves just loading and rules.
        if (checks) checks->CheckTree(FullPath(f), root);
    };
    each("records", record);
    each("materials", record);
    each("prefabs", [&](const std::string& f) {
        // A prefab's own root has no place in a scene yet, so it is checked as not placed; the
        // roots of scenes below are.
        if (GameObject* root = LoadPrefab(f)) tree(f, *root, false);
    });
    // A scene listed twice is the same file: checked once.
    std::set<std::string> checked;
    for (const auto& scene : scenes_) {
        if (!checked.insert(scene).second) continue;
        // Holds one scene's objects for one turn of the loop. They do not enter the engine's
        // staging list, so checking a scene does not bring it to life.
        ObjectList scratch;
        LoadSceneObjects(scene, scratch);
        for (const auto& root : scratch) tree(scene, *root, true);
    }
}
