#include "platform/physics/trigger_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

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

void TriggerSystem::DropDead() {
    std::erase_if(colliders_, [](Collider* c) { return c->destroyed(); });
}

namespace {
bool BoundsOverlap(const WorldShape& s, const WorldShape& t) {
    return glm::all(glm::lessThanEqual(s.aabbMin, t.aabbMax)) && glm::all(glm::lessThanEqual(t.aabbMin, s.aabbMax));
}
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
    for (Collider* c : colliders_)
        if (c->isActiveAndEnabled()) live_.push_back({c, c->ComputeWorldShape()});

    current_.clear();
    entered_.clear();
    for (size_t i = 0; i < live_.size(); ++i) {
        for (size_t j = i + 1; j < live_.size(); ++j) {
            Collider* a = live_[i].collider;
            Collider* b = live_[j].collider;
            if (!a->hasBody_ && !b->hasBody_) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!BoundsOverlap(live_[i].shape, live_[j].shape)) continue;
            if (!ShapesOverlap(live_[i].shape, live_[j].shape)) continue;
            uint64_t key = PairKey(a->id_, b->id_);
            current_.push_back(key);
            if (!std::binary_search(previous_.begin(), previous_.end(), key)) entered_.push_back({a, b});
        }
    }
    std::sort(current_.begin(), current_.end());
    std::swap(previous_, current_);

    for (auto& [a, b] : entered_) {
        std::weak_ptr<const char> lifeA = a->Life(), lifeB = b->Life();
        Notify(*a, *b);
        if (lifeA.expired() || lifeB.expired()) continue;
        Notify(*b, *a);
    }
}
