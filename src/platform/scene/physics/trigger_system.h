#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/physics/world_shape.h"

class Collider;
class GameObject;

// The trigger pass: finds pairs of colliders that began to overlap since the last pass and
// calls OnTriggerEnter on the components of both objects, pairs in the order of the colliders'
// creation. Colliders without a body wait in a grid over the ground (x and z) and are looked at
// again only when they are touched: a move, a change of activity or of a field of the shape.
class TriggerSystem {
public:
    TriggerSystem();
    void Add(Collider* collider);
    // A Rigidbody came to life on `object`: the colliders at and below it belong to a body now.
    void AddBody(GameObject& object);
    void DropDead();
    void Step();
    size_t ColliderCount() const { return colliders_.size(); }

    static constexpr float kCellSize = 4.0f;  // metres
    static constexpr int kMostCells = 256;    // a collider over more cells is met by every body
    static constexpr size_t kContactsReserved = 256;  // overlaps a pass holds before its lists grow

private:
    struct Live {
        Collider* collider;
        const WorldShape* shape;  // the collider's own, unchanged through the pass
    };
    struct Contact {
        uint64_t key;
        Collider* first;  // the one made first
        Collider* second;
    };
    void Refile(Collider& c);
    void Unfile(Collider& c);
    std::vector<Collider*>& Cell(int x, int z);
    void Test(Collider& a, const WorldShape& as, Collider& b, const WorldShape& bs);

    std::vector<Collider*> colliders_;  // in the order of creation
    std::vector<Collider*> bodies_;     // those with a body, in the same order
    std::vector<GameObject*> touched_;
    std::unordered_map<uint64_t, std::vector<Collider*>> cells_;
    std::vector<Collider*> wide_;  // taking part but too big (or not finite) for the cells
    uint64_t search_ = 0;
    std::vector<Live> live_;  // the bodies taking part in this pass
    std::vector<Contact> contacts_;
    std::vector<uint64_t> previous_, current_;
    std::vector<std::pair<Collider*, Collider*>> entered_;
    uint32_t nextId_ = 1;
};
