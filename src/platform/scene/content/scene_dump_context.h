#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/dump_context.h"

class GameObject;

// Names the objects of the running scene and of loaded prefabs by their paths.
class SceneDumpContext : public DumpContext {
public:
    // Gives "prefabs/x.json" for the root of a prefab asset, "" for a scene root.
    std::function<std::string(const GameObject& root)> assetOf;

    using DumpContext::PathOf;
    nlohmann::json PathOf(const Object* target) const override;
    std::string ObjectPath(const GameObject& object) const;
};
