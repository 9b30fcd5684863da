/*
 * Looks components up by C++ type with dynamic_cast, so asking for a base class or interface also
 * finds whatever derives from it. GetComponent and GetComponents skip components waiting for
 * destruction, and the child, parent and scene-wide searches are built on them and so keep that
 * rule. The child searches gather their objects through Collect first, while FindFirst walks the
 * scene's roots depth first and stops at the first hit. Returned pointers are borrowed: the
 * object's component list owns them.
 */
#pragma once
// Template members of GameObject and Component (included at the end of game_object.h).
#include "platform/scene/component.h"
#include "platform/scene/type_registration.h"

template <class T>
T* GameObject::AddComponent() {
    const TypeInfo& type = TypeInfoOf<T>();  // first: an unregistered type throws before anything is made
    return static_cast<T*>(Attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    Collect(objects, includeInactive);
    for (GameObject* o : objects)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    Collect(objects, includeInactive);
    std::vector<T*> out;
    for (GameObject* o : objects)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Begins with this object itself, so a component here wins over one on an ancestor; whether
    // the objects are active is not checked.
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    const GameObject& source = original.gameObject();
    GameObject* copy = Instantiate(source, position, rotation, parent);
    // The same component in the copy: same index among the components that were copied (one
    // waiting for destruction is not).
    size_t index = 0;
    for (const auto& c : source.components()) {
        // With components A, B (waiting for destruction) and C, a search for C counts only A and
        // takes index 1 of the copy.
        if (c.get() == &original) return original.destroyed() ? nullptr : static_cast<T*>(copy->components()[index].get());
        if (!c->destroyed()) ++index;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::FindActiveInTree() const {
    // An inactive object ends the search for its whole subtree. The component's own enabled flag
    // is not tested, so a disabled component on an active object can be returned.
    if (!activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->FindActiveInTree<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::FindFirst() {
    for (const auto& root : SceneRoots())
        if (T* t = root->FindActiveInTree<T>()) return t;
    return nullptr;
}
