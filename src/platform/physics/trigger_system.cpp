/*
 * Finds colliders that newly overlap and notifies both objects. Step collects the active
 * colliders, tests pairs that include a body by bounds and then by exact shape, and compares the
 * hits with those of the previous pass. Callbacks run only after all tests.
 */
#include "platform/physics/trigger_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

// The body flag is settled here; a Rigidbody arriving later needs AddBody to update it.
void TriggerSystem::Add(Collider* collider) {
    collider->id_ = nextId_++;
    collider->hasBody_ = collider->gameObject().GetComponentInParent<Rigidbody>() != nullptr;
    colliders_.push_back(collider);
}

void TriggerSystem::AddBody(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->hasBody_ = true;
    for (const auto& child : object.children()) AddBody(*child);
}

// Reads through raw pointers, so it must run before destroyed colliders are freed.
void TriggerSystem::DropDead() {
    std::erase_if(colliders_, [](Collider* c) { return c->destroyed(); });
}

namespace {
bool BoundsOverlap(const WorldShape& s, const WorldShape& t) {
    return glm::all(glm::lessThanEqual(s.aabbMin, t.aabbMax)) && glm::all(glm::lessThanEqual(t.aabbMin, s.aabbMax));
}
// The smaller id takes the high half, so (7, 3) and (3, 7) give one key.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}
void Notify(Collider& self, Collider& other) {
    // The object's component list may change inside the callbacks: walk it by index.
    GameObject& object = self.gameObject();
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        Engine::Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
    }
}
}  // namespace

void TriggerSystem::Step() {
    live_.clear();
    bodies_.clear();
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->hasBody_) bodies_.push_back(static_cast<uint32_t>(live_.size()));
        live_.push_back({c, &c->worldShape()});
    }

    current_.clear();
    entered_.clear();
    // Only pairs with a body can begin to overlap, and bodies are few: a collider without one
    // is paired with the bodies after it, in the same order as the full pair walk.
    auto test = [this](size_t i, size_t j) {
        Collider* a = live_[i].collider;
        Collider* b = live_[j].collider;
        if (&a->gameObject() == &b->gameObject()) return;
        if (!BoundsOverlap(*live_[i].shape, *live_[j].shape)) return;
        if (!ShapesOverlap(*live_[i].shape, *live_[j].shape)) return;
        uint64_t key = PairKey(a->id_, b->id_);
        current_.push_back(key);
        // The binary search relies on previous_ being sorted, which the sort at the end of each
        // pass ensures.
        if (!std::binary_search(previous_.begin(), previous_.end(), key)) entered_.push_back({a, b});
    };
    size_t nextBody = 0;  // the first body after i
    for (size_t i = 0; i < live_.size(); ++i) {
        while (nextBody < bodies_.size() && bodies_[nextBody] <= i) ++nextBody;
        if (live_[i].collider->hasBody_) {
            for (size_t j = i + 1; j < live_.size(); ++j) test(i, j);
        } else {
            // With bodies at 1 and 3, index 0 tests both, 2 tests only 3, and 4 tests none.
            for (size_t k = nextBody; k < bodies_.size(); ++k) test(i, bodies_[k]);
        }
    }
    std::sort(current_.begin(), current_.end());
    // Done before the callbacks. A pair that is apart or inactive for one pass drops out and can
    // enter again.
    std::swap(previous_, current_);

    for (auto& [a, b] : entered_) {
        std::weak_ptr<const char> lifeA = a->Life(), lifeB = b->Life();
        Notify(*a, *b);
        // The first round of callbacks may have destroyed either collider, so the second is then
        // skipped.
        if (lifeA.expired() || lifeB.expired()) continue;
        Notify(*b, *a);
    }
}
