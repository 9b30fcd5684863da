#pragma once
#include <string>

class GameObject;
class ObjectPath;
class Record;

// What a file being loaded asks of the other files it refers to: prefabs, objects inside them
// and records. The content db answers; the loader of one file knows no more of it.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual const Record* LoadRecord(const std::string& path) = 0;
    virtual GameObject* LoadPrefab(const std::string& path) = 0;
    // The root of the prefab `ref.file`, or the object at `ref.path` inside it.
    virtual GameObject* FindPrefabObject(const ObjectPath& ref) = 0;
};
