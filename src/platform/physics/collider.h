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
    bool hasBody() const { return hasBody_; }
    uint32_t id() const { return id_; }

    static void Describe(Fields& f);

protected:
    glm::vec3 WorldCenter() const;

private:
    friend class TriggerSystem;
    uint32_t id_ = 0;
    bool hasBody_ = false;
};
