/*
 * Keeps a local pose per object and derives the world pose from the parent chain. The setters
 * change local values and mark the subtree dirty; LocalToWorld rebuilds a dirty matrix on demand
 * and caches it, while world rotation and scale are computed anew on each call. World setters
 * convert into the parent's space and go through the local ones. The hierarchy itself lives in the
 * owning game objects.
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/field_codecs.h"
#include "platform/game_object.h"

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's whole subtree is dirty already
    dirty_ = true;
    for (const auto& child : owner_->children_) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat q) {
    // Kept at unit length, since mat4_cast yields a pure rotation only for a unit quaternion.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        // Asking the parent first cleans every ancestor, so a clean transform never sits below a
        // dirty one; the early return in MarkDirty relies on that.
        world_ = p ? p->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplied per axis with rotations ignored: a parent at (2, 1, 1) and a local scale of (3, 1, 1)
// give (6, 1, 1).
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(p, 1));
}

void Transform::SetPosition(glm::vec3 p) {
    const Transform* parentT = parent();
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat q) {
    const Transform* parentT = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentT ? glm::inverse(parentT->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform() : nullptr; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read before Reparent, because afterwards these would be computed through the new parent.
    glm::vec3 p = position();
    glm::quat q = rotation();
    glm::vec3 s = lossyScale();
    owner_->Reparent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPositionAndRotation(p, q);
        glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // Undoes the new parent's scale: a world scale of 6 under a parent of 2 becomes a local 3.
        SetLocalScale(s / ps);
    }
    // Needed when the local pose is kept: no setter ran, yet the new parent changes the world
    // matrix.
    MarkDirty();
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }
// An index out of range throws std::out_of_range from at().
Transform& Transform::GetChild(int index) const { return owner_->children_.at(index)->transform(); }

int Transform::GetSiblingIndex() const {
    const auto& siblings = owner_->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == owner_) return static_cast<int>(i);
    return -1;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::Describe(Fields& f) {
    // Authored poses are read by the content loader through the setters; here for dumps.
    f.Show("localPosition", &Transform::localPosition_)
        .Show("localRotation", &Transform::localRotation_)
        .Show("localScale", &Transform::localScale_)
        .ShowValue<Transform>("position", [](const Transform& t) {
            glm::vec3 p = t.position();
            return nlohmann::json::array({p.x, p.y, p.z});
        });
}
