#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class Object;
class Record;
class GameObject;

// Turns references into the paths a state dump shows.
class DumpContext {
public:
    // Gives "prefabs/x.json" for the root of a prefab asset, "" for a scene root.
    std::function<std::string(const GameObject& root)> assetOf;

    nlohmann::json PathOf(const Object* target) const;
    nlohmann::json PathOf(const Record* record) const;
    std::string ObjectPath(const GameObject& object) const;
};
