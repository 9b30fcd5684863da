/*
 * Finds collider pairs that began to overlap and notifies both sides. Colliders with a body are
 * gathered anew on every Step, while the rest sit in a hashed x/z grid or the wide list and are
 * refiled only after their object was touched. Step refiles first, then collects contacts,
 * compares their keys with those of the previous pass and makes the calls last. Add, AddBody and
 * DropDead keep the lists and the filing in agreement: a collider with a body is in bodies_ and
 * not filed.
 */
#include "platform/scene/physics/trigger_system.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/physics/rigidbody.h"
#include "platform/scene/world.h"

namespace {
bool BoundsOverlap(const WorldShape& s, const WorldShape& t) {
    return glm::all(glm::lessThanEqual(s.aabbMin, t.aabbMax)) && glm::all(glm::lessThanEqual(t.aabbMin, s.aabbMax));
}
uint64_t PairKey(uint32_t a, uint32_t b) {
    // The smaller id takes the high half, so both argument orders give one key and keys sort by
    // creation: ids 5 and 2 give 2 above 5.
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}
void Notify(Collider& self, Collider& other) {
    // The object's component list may change inside the callbacks: walk it by index.
    GameObject& object = self.gameObject();
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        World::Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
    }
}
// The cells a shape's bounds cover (x and z from (x, y) to (z, w)); false when they are too
// many or not finite.
bool CellsOf(const WorldShape& s, glm::ivec4& cells) {
    constexpr float kFar = 1e6f;  // cells beyond this are not worth keeping apart
    const float lo[2] = {s.aabbMin.x / TriggerSystem::kCellSize, s.aabbMin.z / TriggerSystem::kCellSize};
    const float hi[2] = {s.aabbMax.x / TriggerSystem::kCellSize, s.aabbMax.z / TriggerSystem::kCellSize};
    // The test is negated so that NaN, which fails every comparison, is turned away before the
    // conversion to int.
    for (int i = 0; i < 2; ++i)
        if (!(lo[i] >= -kFar && hi[i] <= kFar && lo[i] <= hi[i])) return false;
    // Floor, not truncation: x = -1 m is -0.25 cells and lands in cell -1, apart from x = 1 m in
    // cell 0.
    cells = glm::ivec4(std::floor(lo[0]), std::floor(lo[1]), std::floor(hi[0]), std::floor(hi[1]));
    return (cells.z - cells.x + 1) * (cells.w - cells.y + 1) <= TriggerSystem::kMostCells;
}
}  // namespace

void TriggerSystem::Add(Collider* collider) {
    collider->id_ = nextId_++;
    collider->hasBody_ = collider->gameObject().GetComponentInParent<Rigidbody>() != nullptr;
    collider->system_ = this;
    collider->gameObject().triggers_ = &touched_;
    colliders_.push_back(collider);
    // Ids only grow, so appending keeps bodies_ sorted by id, which the search in AddBody relies
    // on.
    if (collider->hasBody_) bodies_.push_back(collider);
    else collider->gameObject().TouchTriggers();
}

void TriggerSystem::AddBody(GameObject& object) {
    for (const auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        // Colliders already counted are skipped, so a second Rigidbody above them makes no
        // duplicate entry in bodies_.
        if (!collider || collider->hasBody_) continue;
        collider->hasBody_ = true;
        if (collider->system_ != this) continue;  // not alive yet: Add files it
        // It has to leave the grid, or other bodies would meet it both through bodies_ and through
        // the cells.
        Unfile(*collider);
        bodies_.insert(std::upper_bound(bodies_.begin(), bodies_.end(), collider,
                                        [](const Collider* a, const Collider* b) { return a->id_ < b->id_; }),
                       collider);
    }
    for (const auto& child : object.children()) AddBody(*child);
}

void TriggerSystem::DropDead() {
    // Unfiling comes before the erase, because afterwards nothing would lead back to these
    // pointers in cells_ and wide_.
    for (Collider* c : colliders_)
        if (c->destroyed()) Unfile(*c);
    std::erase_if(colliders_, [](Collider* c) { return c->destroyed(); });
    std::erase_if(bodies_, [](Collider* c) { return c->destroyed(); });
    // Objects freed with this batch leave the list; the pass still sees their colliders' ends.
    std::erase_if(touched_, [](GameObject* o) { return o->destroyed(); });
}

std::vector<Collider*>& TriggerSystem::Cell(int x, int z) {
    // The casts to uint32_t keep the sign bits of a negative z out of the half that holds x. A
    // missing cell is created empty.
    return cells_[(uint64_t(uint32_t(x)) << 32) | uint32_t(z)];
}

void TriggerSystem::Unfile(Collider& c) {
    if (c.filed_ == Collider::Filed::Cells) {
        // Walks the cells remembered at filing, not those of the present shape, which may have
        // moved since.
        for (int x = c.cells_.x; x <= c.cells_.z; ++x)
            for (int z = c.cells_.y; z <= c.cells_.w; ++z) std::erase(Cell(x, z), &c);
    } else if (c.filed_ == Collider::Filed::Wide) {
        std::erase(wide_, &c);
    }
    c.filed_ = Collider::Filed::Nowhere;
}

TriggerSystem::TriggerSystem() {
    // A gate hit brings new overlaps: lists that grew then would allocate in the frame.
    contacts_.reserve(kContactsReserved);
    previous_.reserve(kContactsReserved);
    current_.reserve(kContactsReserved);
    entered_.reserve(kContactsReserved);
}

void TriggerSystem::Refile(Collider& c) {
    Unfile(c);
    // A collider that is not taking part stays out of the grid until its object is touched again.
    if (!c.isActiveAndEnabled()) return;
    glm::ivec4 cells;
    // worldShape() also refreshes shape_, which Step later reads directly for filed colliders.
    if (!CellsOf(c.worldShape(), cells)) {
        c.filed_ = Collider::Filed::Wide;
        wide_.push_back(&c);
        return;
    }
    c.filed_ = Collider::Filed::Cells;
    c.cells_ = cells;
    for (int x = cells.x; x <= cells.z; ++x)
        for (int z = cells.y; z <= cells.w; ++z) Cell(x, z).push_back(&c);
}

void TriggerSystem::Test(Collider& a, const WorldShape& as, Collider& b, const WorldShape& bs) {
    // Two colliders on one object never trigger each other.
    if (&a.gameObject() == &b.gameObject()) return;
    // In the order of creation, so the overlap test and the calls see the same pair as ever.
    const bool aFirst = a.id_ < b.id_;
    const WorldShape& s = aFirst ? as : bs;
    const WorldShape& t = aFirst ? bs : as;
    if (!BoundsOverlap(s, t)) return;
    if (!ShapesOverlap(s, t)) return;
    contacts_.push_back({PairKey(a.id_, b.id_), aFirst ? &a : &b, aFirst ? &b : &a});
}

void TriggerSystem::Step() {
    for (GameObject* object : touched_) {
        object->triggersTouched_ = false;
        for (const auto& component : object->components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (c && c->system_ == this && !c->hasBody_) Refile(*c);
        }
    }
    touched_.clear();

    live_.clear();
    for (Collider* c : bodies_)
        if (c->isActiveAndEnabled()) live_.push_back({c, &c->worldShape()});

    // Only pairs with a body can begin to overlap: each body meets the bodies after it and
    // the colliders filed in the cells it covers, then the wide ones.
    contacts_.clear();
    for (size_t i = 0; i < live_.size(); ++i) {
        Collider& body = *live_[i].collider;
        const WorldShape& shape = *live_[i].shape;
        // Starting at i + 1 tests each pair of bodies once.
        for (size_t j = i + 1; j < live_.size(); ++j) Test(body, shape, *live_[j].collider, *live_[j].shape);
        // A new number for each body marks the colliders it has met, so one that shares four cells
        // with the body is tested once, not four times.
        ++search_;
        auto meet = [&](Collider* other) {
            if (other->seen_ == search_) return;
            other->seen_ = search_;
            // shape_ is read without a version check, since Refile brought it up to date.
            Test(body, shape, *other, other->shape_);
        };
        glm::ivec4 cells;
        if (CellsOf(shape, cells)) {
            for (int x = cells.x; x <= cells.z; ++x)
                for (int z = cells.y; z <= cells.w; ++z) {
                    // The same key as in Cell, but looked up with find so that a search adds no
                    // empty cells.
                    auto found = cells_.find((uint64_t(uint32_t(x)) << 32) | uint32_t(z));
                    if (found == cells_.end()) continue;
                    for (Collider* other : found->second) meet(other);
                }
        } else {
            // A body over too many cells, or with bounds that are not finite, goes through the
            // filed colliders directly. The wide ones follow below in either case.
            for (Collider* other : colliders_)
                if (other->filed_ == Collider::Filed::Cells) meet(other);
        }
        for (Collider* other : wide_) meet(other);
    }
    // Sorted keys serve twice: the calls go out in creation order, and the next pass can binary
    // search them.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });

    current_.clear();
    entered_.clear();
    for (const Contact& contact : contacts_) {
        current_.push_back(contact.key);
        // A key missing from the last pass is a new overlap: with keys 3 and 7 before and 3 and 9
        // now, only 9 is reported.
        if (!std::binary_search(previous_.begin(), previous_.end(), contact.key)) entered_.push_back({contact.first, contact.second});
    }
    // The keys change places before the callbacks run. A pair that stays in contact is not
    // reported again, while one that parts drops out and can enter anew.
    std::swap(previous_, current_);

    for (auto& [a, b] : entered_) {
        // The first call may end the life of either collider, so the second is made only while
        // both handles hold.
        std::weak_ptr<const char> lifeA = a->Life(), lifeB = b->Life();
        Notify(*a, *b);
        if (lifeA.expired() || lifeB.expired()) continue;
        Notify(*b, *a);
    }
}
