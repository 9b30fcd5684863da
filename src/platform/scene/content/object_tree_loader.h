#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/load_context.h"
#include "platform/scene/game_object.h"

class AssetSource;
class Component;

// Builds the objects of one content file (a scene's list or a prefab's root) in two passes:
// first every object and component, then every field, so references can point anywhere in
// the file.
class ObjectTreeLoader : public LoadContext {
public:
    ObjectTreeLoader(AssetSource& assets, std::string fileName, ObjectList& roots);

    std::vector<GameObject*> LoadList(const nlohmann::json& objects);
    GameObject* LoadOne(const nlohmann::json& object);

    GameObject* FindObject(const ObjectPath& ref) override;
    const Record* LoadRecord(const std::string& path) override;

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string objectPath;
    };
    GameObject* Build(const nlohmann::json& entry, GameObject* parent, const std::string& parentPath);
    void LoadHeader(GameObject& object, const nlohmann::json& entry);
    void AddComponents(GameObject& object, const nlohmann::json& list, const std::string& path);
    void ApplyModifications(GameObject& instance, const nlohmann::json& list, const std::string& path);
    void LoadFields();
    GameObject* FindInFile(const std::string& path) const;

    AssetSource& assets_;  // where the prefabs and records the file names come from
    ObjectList& roots_;
    std::vector<GameObject*> fileRoots_;
    std::vector<PendingFields> pending_;
};
