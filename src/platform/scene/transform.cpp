/*
 * Stores an object's local pose and derives its world pose through the owner's parent chain. World
 * setters convert their input to local values and hand it to the local setters, which mark the
 * subtree dirty. The world matrix is then rebuilt when next asked for, parents first, while world
 * rotation and scale are multiplied up the chain on each call.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's whole subtree is dirty already, its version moved on
    dirty_ = true;
    ++version_;
    owner_->TouchTriggers();
    for (const auto& child : owner_->children_) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat q) {
    // Normalised on entry, since the rotation products and the matrix cast expect a unit
    // quaternion.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Scale acts first, then rotation, then translation, so the scale follows the object's own
        // axes. With position (5, 0, 0), a quarter turn about z and scale 2, the point (1, 0, 0)
        // goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        // Asking the parent cleans it as well, so a freshly cleaned transform has no dirty parent
        // above it. MarkDirty relies on this when it stops at a dirty node.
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

// Multiplies scales axis by axis and leaves rotation out: (2, 1, 1) over (1, 3, 1) gives (2, 3,
// 1). Under a rotated, unevenly scaled parent this only approximates the true world scale.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    // The w of 1 makes the inverse undo translation too. A zero scale factor up the chain leaves
    // the matrix without an inverse.
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(p, 1));
}

void Transform::SetPosition(glm::vec3 p) {
    const Transform* parentT = parent();
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat q) {
    const Transform* parentT = parent();
    // Solves parent * local = q for local: with the parent at 30 degrees and 90 wanted about the
    // same axis, 60 is stored.
    SetLocalRotation(parentT ? glm::inverse(parentT->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform() : nullptr; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The world pose is read before Reparent, because afterwards these getters would answer
    // through the new parent.
    glm::vec3 p = position();
    glm::quat q = rotation();
    glm::vec3 s = lossyScale();
    owner_->Reparent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPositionAndRotation(p, q);
        glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent of scale 2 is stored as 3.
        SetLocalScale(s / ps);
    }
    // Matters when the local values are kept: the same numbers mean a different world pose under
    // the new parent.
    MarkDirty();
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }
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

namespace {
// A scale is three factors, or one number for all three.
struct ScaleCodec {
    static void Load(glm::vec3& s, const nlohmann::json& j, LoadContext& ctx) {
        // A single 2 loads as (2, 2, 2); saving goes through the vector codec either way.
        if (j.is_number()) s = glm::vec3(codec::Number(j));
        else FieldCodec<glm::vec3>::Load(s, j, ctx);
    }
    static nlohmann::json Save(glm::vec3 s, DumpContext& ctx) { return FieldCodec<glm::vec3>::Save(s, ctx); }
};
}  // namespace

void Transform::Describe(Fields& f) {
    // Through the setters, so the cached world matrix follows.
    f.Property<Transform, glm::vec3>(
         "localPosition", [](const Transform& t) { return t.localPosition(); },
         [](Transform& t, glm::vec3 p) { t.SetLocalPosition(p); })
        .Doc("metres from the parent's origin, along the parent's axes")
        .Property<Transform, glm::quat>(
            "localRotation", [](const Transform& t) { return t.localRotation(); },
            [](Transform& t, glm::quat q) { t.SetLocalRotation(q); })
        .Doc("relative to the parent: Euler degrees [x, y, z] (applied z, x, y) or a quaternion [x, y, z, w]")
        .Property<Transform, glm::vec3, ScaleCodec>(
            "localScale", [](const Transform& t) { return t.localScale(); },
            [](Transform& t, glm::vec3 s) { t.SetLocalScale(s); })
        .Doc("factors along the object's own axes, or one number for all three")
        .ShowValue<Transform>("position", [](const Transform& t) {
            glm::vec3 p = t.position();
            return nlohmann::json::array({p.x, p.y, p.z});
        })
        .Doc("metres in the world");
}
