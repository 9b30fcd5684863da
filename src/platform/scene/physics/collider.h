#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/physics/world_shape.h"

class TriggerSystem;

// A trigger volume. Contacts are reported between two colliders of different objects when
// at least one of them belongs to a Rigidbody (a moving object).
class Collider : public Component {
public:
    // Metres from the object's origin, along its own axes.
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);

    virtual WorldShape ComputeWorldShape() const = 0;
    // ComputeWorldShape's result, computed again only after the pose or a field of the shape changed.
    const WorldShape& worldShape();
    bool hasBody() const { return hasBody_; }
    uint32_t id() const { return id_; }

    static void Describe(Fields& f);

protected:
    glm::vec3 WorldCenter() const;
    // A field of the shape changed: the world shape is made again, and the trigger pass looks at
    // this collider again.
    void ShapeChanged();

private:
    friend class TriggerSystem;
    glm::vec3 center_{0.0f};
    uint32_t id_ = 0;
    bool hasBody_ = false;
    TriggerSystem* system_ = nullptr;
    // Where the trigger pass keeps a collider without a body while it takes part.
    enum class Filed : uint8_t { Nowhere, Cells, Wide } filed_ = Filed::Nowhere;
    glm::ivec4 cells_{0};  // the cells it is filed in: x and z from (x, y) to (z, w)
    uint64_t seen_ = 0;    // the body search that met it last
    WorldShape shape_;
    uint64_t shapeVersion_ = 0;  // the transform's world version shape_ was made at; 0: none or stale
};
