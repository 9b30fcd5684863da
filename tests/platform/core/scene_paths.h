#pragma once
// A load context that resolves references by scene path, as the content loader would inside a
// file: for loading one component's fields without a content folder.
#include <string>

#include "platform/core/load_context.h"
#include "platform/core/object_path.h"
#include "platform/scene/game_object.h"

class ScenePaths : public LoadContext {
public:
    GameObject* FindObject(const ObjectPath& ref) override {
        return ref.file.empty() ? GameObject::FindByPath(ref.path) : nullptr;
    }
    const Record* LoadRecord(const std::string&) override { return nullptr; }
};
