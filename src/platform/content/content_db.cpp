/*
 * Loads records, prefabs and scenes from JSON files under one root folder. Records and prefabs are
 * cached by their relative path, so references to one file share one object, while a scene is read
 * again on each build. RecordContext leads a record's references back into LoadRecord and
 * FindPrefabObject, so one load can set off others. Errors are ContentErrors; the flag `true`
 * marks one whose message already names its place, and LoadRecord adds a place to those without
 * it. The constructor registers the object with the engine as its scene source, and the destructor
 * withdraws it.
 */
#include "platform/content/content_db.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/content_checks.h"
#include "platform/content/object_path.h"
#include "platform/content/object_tree_loader.h"
#include "platform/content_error.h"
#include "platform/fields.h"
#include "platform/record.h"
#include "platform/type_registry.h"

namespace fs = std::filesystem;

namespace {
// Records may only point at other records and at prefabs.
class RecordContext : public LoadContext {
public:
    explicit RecordContext(ContentDb& db) : db_(db) {}
    GameObject* FindObject(const std::string& ref) override {
        // The extension tells a reference into a prefab file from a plain object path, which gives
        // null here.
        return ref.find(".json") == std::string::npos ? nullptr : db_.FindPrefabObject(ref);
    }
    const Record* LoadRecord(const std::string& path) override { return db_.LoadRecord(path); }

private:
    ContentDb& db_;
};
}  // namespace

ContentDb::ContentDb(std::string root, Engine& engine) : root_(std::move(root)), engine_(engine) {
    nlohmann::json list = ReadJson("scenes.json");
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
        throw ContentError(FullPath("scenes.json") + ": field 'scenes': expected a list of scene files", true);
    for (const auto& s : list["scenes"]) {
        if (!s.is_string()) throw ContentError(FullPath("scenes.json") + ": field 'scenes': expected file names", true);
        scenes_.push_back(s.get<std::string>());
    }
    // Done last: if the scene list is faulty the constructor throws, the destructor never runs,
    // and the engine must not be left with a pointer to this object.
    engine_.SetSceneSource(this);
}

ContentDb::~ContentDb() {
    // Prefab objects go first, while the records and the other members still exist.
    assetRoots_.clear();
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.SetSceneSource(nullptr);
}

std::string ContentDb::FullPath(const std::string& path) const {
    // Content paths are relative and stay inside the content folder.
    fs::path p(path);
    // A plain text search, so a name such as "a..b.json" is refused as well.
    if (p.is_absolute() || path.find("..") != std::string::npos)
        throw ContentError("content path '" + path + "' must be relative to the content folder", true);
    return (fs::path(root_) / p).string();
}

nlohmann::json ContentDb::ReadJson(const std::string& path) const {
    std::string full = FullPath(path);
    std::ifstream in(full);
    // Not located: a file that is missing is the fault of whoever refers to it, and that
    // loader adds its own place to the message.
    if (!in) throw ContentError(full + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // Marked as located, unlike a missing file, because the fault lies in this file itself.
        throw ContentError(full + ": invalid JSON: " + e.what(), true);
    }
}

const Record* ContentDb::LoadRecord(const std::string& path) {
    // This may return a record still being filled: if a.json refers to b.json and b.json back to
    // a.json, the inner call gets the unfinished a.json instead of recursing without end.
    if (auto it = records_.find(path); it != records_.end()) return it->second.get();
    nlohmann::json doc = ReadJson(path);
    std::string full = FullPath(path);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw ContentError(full + ": a record needs a \"type\" string", true);
    const TypeInfo* type = TypeRegistry::Get().Find(doc["type"].get<std::string>());
    if (!type || !type->makeRecord)
        throw ContentError(full + ": unknown record type '" + doc["type"].get<std::string>() + "'", true);
    std::unique_ptr<Record> record = type->makeRecord();
    record->assetPath = path;
    // Stays valid after the move below, since the map takes over the pointer and not the record's
    // contents.
    Record* raw = record.get();
    records_[path] = std::move(record);  // cached first, so records may refer to each other
    RecordContext ctx(*this);
    ctx.file = full;
    ctx.component = type->name;
    try {
        type->fields->LoadObject(*raw, doc, ctx, {"type"});
    } catch (const ContentError& e) {
        // Dropped from the cache so that a later call reads the file again instead of returning a
        // half-filled record.
        records_.erase(path);
        // A fault in a record loaded through a reference already names its own file, so it passes
        // up unchanged.
        if (e.Located()) throw;
        throw ContentError(ctx.Where() + ": " + e.what(), true);
    }
    return raw;
}

GameObject* ContentDb::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    // instancing_ holds the prefabs now being loaded. Prefabs enter the cache only when complete,
    // so a prefab that contains itself, directly or through another, is caught here rather than by
    // the cache.
    if (instancing_.count(path)) throw ContentError(FullPath(path) + ": the prefab contains itself", true);
    instancing_.insert(path);
    nlohmann::json doc = ReadJson(path);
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

GameObject* ContentDb::FindPrefabObject(const std::string& ref) {
    // `ref` must contain ".json". In "ui/box.json:Lid/Knob" it is found at 6, the file is the
    // first 11 characters, and the names after the colon start at 12. Without a colon the result
    // is the prefab's root.
    size_t ext = ref.find(".json");
    GameObject* root = LoadPrefab(ref.substr(0, ext + 5));
    bool inner = ref.size() > ext + 5 && ref[ext + 5] == ':';
    return inner ? ObjectPath::Descend(root, ObjectPath::Split(ref.substr(ext + 6))) : root;
}

std::string ContentDb::AssetOf(const GameObject& root) const {
    // Compares identity, so an object inside a prefab, or a copy of its root, gives the empty
    // string.
    for (const auto& [path, object] : prefabs_)
        if (object == &root) return path;
    return {};
}

void ContentDb::BuildScene(int index) {
    // A negative index becomes a huge size_t, so at() throws for it as for one past the end.
    const std::string& path = scenes_.at(static_cast<size_t>(index));
    nlohmann::json doc = ReadJson(path);
    if (!doc.is_object() || !doc.contains("objects"))
        throw ContentError(FullPath(path) + ": a scene needs an \"objects\" list", true);
    // Objects are built in the staging list and brought to life only once the whole scene has
    // loaded; a failure empties the list so no partial scene remains.
    ObjectTreeLoader loader(*this, FullPath(path), engine_.staging());
    std::vector<GameObject*> roots;
    try {
        roots = loader.LoadList(doc["objects"]);
    } catch (...) {
        engine_.staging().clear();
        throw;
    }
    engine_.BringToLife(roots);
}

void ContentDb::ValidateAll(ContentChecks* checks) {
    auto each = [&](const char* folder, auto&& load) {
        fs::path dir = fs::path(root_) / folder;
        // A content folder without records or prefabs is valid.
        if (!fs::exists(dir)) return;
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".json")
                files.push_back(fs::relative(e.path(), root_).generic_string());
        // Directory order is unspecified; sorting makes the first fault reported the same on each
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) load(f);
    };
    each("records", [&](const std::string& f) {
        const Record* record = LoadRecord(f);
        if (checks && record) checks->CheckRecord(FullPath(f), *record);
    });
    each("prefabs", [&](const std::string& f) {
        GameObject* root = LoadPrefab(f);
        if (checks && root) checks->CheckTree(FullPath(f), *root);
    });
    for (const auto& scene : scenes_) {
        nlohmann::json doc = ReadJson(scene);
        // Holds this scene's objects for the checks only. They are not brought to life and are
        // destroyed before the next scene loads.
        ObjectList scratch;
        ObjectTreeLoader loader(*this, FullPath(scene), scratch);
        if (!doc.is_object() || !doc.contains("objects"))
            throw ContentError(FullPath(scene) + ": a scene needs an \"objects\" list", true);
        loader.LoadList(doc["objects"]);
        if (checks)
            for (const auto& root : scratch) checks->CheckTree(FullPath(scene), *root);
    }
    if (checks) checks->CheckFolder();
}
