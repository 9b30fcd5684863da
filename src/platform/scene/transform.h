#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"

class GameObject;
class Fields;

// Position, rotation and scale of a GameObject, relative to its parent. The world matrix is
// cached and recomputed only after something on the way to the root changed.
class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat q);
    void SetLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& LocalToWorld() const;
    // Changes whenever the world pose may have changed (this transform, a parent, or the
    // parenting moved); a cache of anything derived from the pose compares it.
    uint64_t worldVersion() const { return version_; }
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }

    Transform* parent() const;
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& other) const;

    static void Describe(Fields& f);

private:
    friend class GameObject;
    void MarkDirty();

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
};
