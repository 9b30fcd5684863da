#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/world_shape.h"

class Collider;
class GameObject;

// The trigger pass: finds pairs of colliders that began to overlap since the last pass and
// calls OnTriggerEnter on the components of both objects.
class TriggerSystem {
public:
    void Add(Collider* collider);
    // A Rigidbody came to life on `object`: the colliders at and below it belong to a body now.
    void AddBody(GameObject& object);
    void DropDead();
    void Step();
    size_t ColliderCount() const { return colliders_.size(); }

private:
    struct Live {
        Collider* collider;
        const WorldShape* shape;  // the collider's own, unchanged through the pass
    };
    std::vector<Collider*> colliders_;
    std::vector<Live> live_;
    std::vector<uint32_t> bodies_;  // indices into live_ of the colliders with a body
    std::vector<uint64_t> previous_, current_;
    std::vector<std::pair<Collider*, Collider*>> entered_;
    uint32_t nextId_ = 1;
};
