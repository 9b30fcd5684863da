#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/content/asset_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

class ContentChecks;
class ObjectPath;
class Record;

// The authored content of a content folder: records, prefabs and scenes, loaded on first use
// and kept for the program's life. Records and prefab assets are never live objects.
class ContentDb : public SceneSource, public AssetSource {
public:
    // More scenes than the game could ever switch between is a fault of scenes.json.
    static constexpr size_t kMaxScenes = 64;

    ContentDb(std::string root, Engine& engine);
    // Throws a ContentError saying so when `root` is not a folder.
    static void RequireFolder(const std::string& root);
    ~ContentDb() override;

    const std::string& root() const { return root_; }

    const Record* LoadRecord(const std::string& path) override;
    template <class R>
    const R* Load(const std::string& path) {
        return dynamic_cast<const R*>(LoadRecord(path));
    }
    GameObject* LoadPrefab(const std::string& path) override;
    GameObject* FindPrefabObject(const ObjectPath& ref) override;
    // "prefabs/x.json" for a prefab root, "" otherwise.
    std::string AssetOf(const GameObject& root) const;

    int SceneCount() const override { return static_cast<int>(scenes_.size()); }
    void BuildScene(int index) override;
    const std::vector<std::string>& scenes() const { return scenes_; }

    // Loads every record, material, prefab, scene and sound recipe of the folder and runs
    // `checks` (if any) over each; throws the first ContentError.
    void ValidateAll(ContentChecks* checks = nullptr);

    nlohmann::json ReadJson(const std::string& path) const;

private:
    friend class ObjectTreeLoader;
    std::string FullPath(const std::string& path) const;
    std::vector<GameObject*> LoadSceneObjects(const std::string& path, ObjectList& into);

    std::string root_;
    Engine& engine_;
    std::vector<std::string> scenes_;
    std::map<std::string, std::unique_ptr<Record>> records_;
    ObjectList assetRoots_;
    std::map<std::string, GameObject*> prefabs_;
    std::set<std::string> instancing_;
};
