#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/physics/world_shape.h"

// A trigger volume. Contacts are reported between two colliders of different objects when
// at least one of them belongs to a Rigidbody (a moving object).
class Collider : public Component {
public:
    glm::vec3 center{0.0f};  // metres from the object's origin, along its own axes

    virtual WorldShape ComputeWorldShape() const = 0;
    // ComputeWorldShape's result, computed again only after the pose or a field of the shape changed.
    const WorldShape& worldShape();
    bool hasBody() const { return hasBody_; }
    uint32_t id() const { return id_; }

    static void Describe(Fields& f);

protected:
    glm::vec3 WorldCenter() const;
    // The fields of the shape besides `center` (a box's size; radius, height, direction).
    virtual glm::vec4 ShapeFields() const = 0;

private:
    friend class TriggerSystem;
    uint32_t id_ = 0;
    bool hasBody_ = false;
    WorldShape shape_;
    uint64_t shapeVersion_ = 0;  // the transform's world version shape_ was made at; 0: none yet
    glm::vec3 shapeCenter_{0.0f};
    glm::vec4 shapeFields_{0.0f};
};
