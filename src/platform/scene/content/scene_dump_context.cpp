/*
 * Writes references as text for dumps: an object as its path, a component as that path plus "#"
 * and its type name, and a null target as JSON null.
 */
#include "platform/scene/content/scene_dump_context.h"

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registry.h"

std::string SceneDumpContext::ObjectPath(const GameObject& object) const {
    const GameObject* root = &object;
    while (const Transform* p = root->transform().parent()) root = &p->gameObject();
    std::string asset = assetOf ? assetOf(*root) : std::string();
    if (asset.empty()) return object.Path();
    // With root "Chest" of "prefabs/chest.json", the path "Chest/Lid" leaves "/Lid" and gives
    // "prefabs/chest.json:Lid"; the root itself leaves nothing and gives the file alone.
    std::string inner = object.Path().substr(root->name.size());
    return inner.empty() ? asset : asset + ":" + inner.substr(1);
}

nlohmann::json SceneDumpContext::PathOf(const Object* target) const {
    if (!target) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(target)) return ObjectPath(*go);
    if (auto* t = dynamic_cast<const Transform*>(target)) return ObjectPath(t->gameObject()) + "#Transform";
    if (auto* c = dynamic_cast<const Component*>(target)) return ObjectPath(c->gameObject()) + "#" + c->type().name;
    return nullptr;
}
