/*
 * Keeps the object tree: every object is owned by exactly one list, either its parent's children
 * or a root list, and moves between lists by handing over that ownership. Objects are linked into
 * the tree first, and only then does the World work out their active state or bring them to life.
 * The live flag decides whether a change is reported to the World at once or merely recorded, as
 * for objects still being built.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/field_codecs.h"
#include "platform/scene/world.h"

GameObject::GameObject(std::string objectName, ObjectList* roots) : name(std::move(objectName)), roots_(roots) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

// A parent's root list wins over the one passed in, so a child belongs to the same tree as its
// parent. The parent's child list or the root list takes ownership, and the returned pointer only
// refers to the object.
GameObject* GameObject::Make(std::string objectName, GameObject* parent, ObjectList* roots, bool live) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(objectName), parent ? parent->roots_ : roots));
    GameObject* raw = object.get();
    raw->parent_ = parent;
    raw->live_ = live;
    (parent ? parent->children_ : *raw->roots_).push_back(std::move(object));
    return raw;
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    World& world = World::Current();
    // Under a parent that is not live yet, the new object is not live either; without a parent it
    // is live at once.
    GameObject* object =
        Make(std::move(objectName), parent ? &parent->gameObject() : nullptr, &world.sceneRoots(), parent ? parent->gameObject().live_ : true);
    world.RefreshActive(*object);
    return object;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::Current();
    // The copy is built in staging and placed under its parent before Adopt, so it comes to life
    // already in its final place.
    GameObject* copy = &world.CopyToStaging(original);
    copy->transform().SetParent(parent, false);  // keeps the original's local pose
    world.Adopt(*copy, parent);
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                    Transform* parent) {
    World& world = World::Current();
    GameObject* copy = &world.CopyToStaging(original);
    copy->transform().SetParent(parent, false);
    // The pose is set after parenting, which could otherwise alter it, and before Adopt, so the
    // copy's first steps see it.
    copy->transform().SetPositionAndRotation(position, rotation);
    world.Adopt(*copy, parent);
    return copy;
}

void GameObject::Destroy(GameObject* object) {
    if (object) World::Current().Destroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component) World::Current().Destroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the topmost ancestor, so asking for a child keeps its whole tree.
    if (object) object->transform().root().gameObject().survivesLoad_ = true;
}

const ObjectList& GameObject::SceneRoots() { return World::Current().sceneRoots(); }

// Walks down from the scene roots one name at a time: "A/B" matches "A" among the roots, then "B"
// among its children. The first sibling with a matching name is taken with no going back, so a
// second "A" that holds the "B" is not tried. Inactive objects are found too.
GameObject* GameObject::FindByPath(const std::string& path) {
    const ObjectList* level = &World::Current().sceneRoots();
    GameObject* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        found = nullptr;
        for (const auto& o : *level)
            if (o->name == part && !o->destroyPending_) {
                found = o.get();
                break;
            }
        if (!found) return nullptr;
        if (end == std::string::npos) break;
        level = &found->children_;
        start = end + 1;
    }
    return found;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object that is not live only records the flag.
    if (live_) World::Current().RefreshActive(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.makeComponent) throw std::invalid_argument("component type " + type.name + " cannot be made");
    return Attach(type.makeComponent(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* c = component.get();
    // Owner and type are set before the World hears of the component, since it may use both
    // straight away.
    c->owner_ = this;
    c->type_ = &type;
    components_.push_back(std::move(component));
    if (live_) {
        World::Current().Attached(*c, activeInHierarchy_);
    }
    return c;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// Moves the object with its subtree to the end of the new parent's children, or of its current
// root list when the parent is null. Naming the present parent again changes nothing, not even the
// sibling order.
void GameObject::Reparent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Checked before detaching, so a refused move leaves the tree as it was.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("cannot parent " + name + " under its own child");
    std::unique_ptr<GameObject> self = Detach();
    parent_ = newParent;
    if (newParent) SetWorld(newParent->roots_);
    (newParent ? newParent->children_ : *roots_).push_back(std::move(self));
    if (live_) World::Current().RefreshActive(*this);
}

// The whole subtree must name the same root list, because Make and Detach rely on it.
void GameObject::SetWorld(ObjectList* roots) {
    roots_ = roots;
    for (const auto& child : children_) child->SetWorld(roots);
}

const ObjectList& GameObject::Siblings() const { return parent_ ? parent_->children_ : *roots_; }

// The caller receives the only ownership, so dropping the result destroys the object. parent_
// still names the old parent afterwards, and Reparent overwrites it.
std::unique_ptr<GameObject> GameObject::Detach() {
    ObjectList& list = parent_ ? parent_->children_ : *roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

// Parents come before their children; without includeInactive, an inactive object cuts off its
// whole subtree.
void GameObject::Collect(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(const_cast<GameObject*>(this));
    for (const auto& child : children_) child->Collect(out, includeInactive);
}

// Setting "active" goes through SetActive, so a live object is refreshed as well, while the path
// and activeInHierarchy are worked out from the tree and only shown.
void GameObject::Describe(Fields& f) {
    f.Add("name", &GameObject::name)
        .Doc("unique among its siblings where a path refers to it")
        .Required()
        .Add("tag", &GameObject::tag)
        .Doc("a label scripts compare against; empty for none")
        .Property<GameObject, bool>(
            "active", [](const GameObject& o) { return o.activeSelf(); }, [](GameObject& o, bool a) { o.SetActive(a); })
        .Doc("false keeps the object and everything under it out of play")
        .ShowValue<GameObject>("path", [](const GameObject& o) { return o.Path(); })
        .Doc("names from the root joined by '/'")
        .ShowValue<GameObject>("activeInHierarchy", [](const GameObject& o) { return o.activeInHierarchy(); })
        .Doc("active, and so is every parent");
}
