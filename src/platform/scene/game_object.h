#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/transform.h"

class Component;
struct TypeInfo;
class GameObject;
class Fields;

using ObjectList = std::vector<std::unique_ptr<GameObject>>;

// A named node of the scene tree with a transform and an ordered list of components.
// Objects are owned by their parent (or by the root list of their world: the scene, a
// prefab asset, or a staging area while content loads).
class GameObject : public Object {
public:
    std::string name;
    std::string tag;

    ~GameObject() override;

    // A new, active object at the origin, live in the scene, under `parent` if given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deep copy of `original` (a prefab asset or a live object): references into the copied
    // tree point into the copy. World pose given; `parent` may be null.
    static GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                   Transform* parent = nullptr);
    // The copy keeps the original's local pose, under `parent` (or as a root).
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);
    // First active object carrying a component of type T, in scene order.
    template <class T>
    static T* FindFirst();
    static GameObject* FindByPath(const std::string& path);
    // The running scene's root objects.
    static const ObjectList& SceneRoots();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Live: part of the running scene (not a prefab asset or still loading).
    bool live() const { return live_; }
    bool destroyed() const { return destroyPending_; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const ObjectList& children() const { return children_; }

    // Names from the root joined by '/'.
    std::string Path() const;

    // The header of an object entry in content, dumps and copies; the pose is the transform's.
    static void Describe(Fields& f);

private:
    friend class Collider;
    friend class Component;
    friend class Engine;
    friend class Transform;
    friend class ObjectCopier;
    friend class ObjectTreeLoader;
    friend class TriggerSystem;

    explicit GameObject(std::string objectName, ObjectList* roots);
    static GameObject* Make(std::string objectName, GameObject* parent, ObjectList* roots, bool live);
    void Reparent(GameObject* newParent);
    void SetWorld(ObjectList* roots);
    const ObjectList& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Collect(std::vector<GameObject*>& out, bool includeInactive) const;
    template <class T>
    T* FindActiveInTree() const;

    Transform transform_{this};
    GameObject* parent_ = nullptr;
    ObjectList* roots_;  // the root list of this object's world
    ObjectList children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    bool survivesLoad_ = false;
    // Puts the object once in the trigger pass's list: its colliders' pose or activity may
    // have changed.
    void TouchTriggers() {
        if (!triggers_ || triggersTouched_) return;
        triggersTouched_ = true;
        triggers_->push_back(this);
    }
    // The trigger pass's list of objects to check again, once a collider of the object is
    // filed; `triggersTouched_` while the object waits in it.
    std::vector<GameObject*>* triggers_ = nullptr;
    bool triggersTouched_ = false;
};

#include "platform/scene/game_object_impl.h"
