/*
 * Runs the simulation: it holds the live object trees, calls the lifecycle hooks of their
 * components and moves everything on by one step in Frame. A new component goes from MakeLive into
 * pending_ and from there into the sorted lists of the hooks its type has, while startQueue_
 * separately leads it to Start. Sleeping or inactive components drop out of those lists and return
 * through waking_. Destroying live objects only marks and queues them; the queue, worked off at
 * the end of the frame, runs callbacks, purges the lists and then frees. The lists hold raw
 * pointers, so purging must come before freeing.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/audio_toolkit.h"
#include "platform/scene/component.h"
#include "platform/scene/object_copier.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/physics/rigidbody.h"
#include "platform/scene/type_registry.h"
#include "platform/store/memory_store.h"

namespace {
// Keeps the sleepers' heap with the earliest wake time on top.
constexpr auto kWakesLater = [](const auto& a, const auto& b) { return a.wakeAt > b.wakeAt; };

// What the audio server plays into: the current engine's audio state and journal.
AudioRun CurrentAudioRun() {
    if (!Engine::HasCurrent()) return {};
    Engine& engine = Engine::Current();
    return {&engine.kits().audio, &engine.journal()};
}
}  // namespace

Engine* Engine::current_ = nullptr;
Engine::Scope* Engine::innermost_ = nullptr;

Engine::Scope::Scope(Engine& engine) : engine_(&engine), below_(innermost_) {
    innermost_ = this;
    current_ = engine_;
}

Engine::Scope::~Scope() {
    // Scopes need not end in reverse order: the walk finds this one wherever it sits in the chain
    // and unlinks it there.
    Scope** link = &innermost_;
    while (*link != this) link = &(*link)->below_;
    *link = below_;
    PickCurrent();
}

void Engine::PickCurrent() {
    current_ = nullptr;
    // A scope whose engine has been destroyed holds null and is passed over in favour of the next
    // one further out.
    for (Scope* s = innermost_; s && !current_; s = s->below_) current_ = s->engine_;
}

// The audio side gets a function and not this engine's address, so it follows whichever engine is
// current when it asks.
Engine::Engine(uint32_t seed) : World(time_, random_, scheduler_), random_(seed) { AudioToolkit::SetRunSource(&CurrentAudioRun); }

Engine::~Engine() {
    // Objects go without callbacks: the engine is shutting down. It stays current meanwhile,
    // since the objects' destructors may reach it.
    {
        Scope dying(*this);
        roots_.clear();
        staging_.clear();
    }
    // Outer scopes of this engine may still be open. Blanking them keeps PickCurrent from choosing
    // a dead engine when they end later.
    for (Scope* s = innermost_; s; s = s->below_)
        if (s->engine_ == this) s->engine_ = nullptr;
    PickCurrent();
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

World& World::Current() { return Engine::Current(); }

GameObject& Engine::CopyToStaging(const GameObject& original) { return *ObjectCopier::Copy(original, staging_); }

void Engine::Attached(Component& c, bool active) {
    MakeLive(c);
    if (active) Activate(c);
}

void Engine::Enabled(Component& c) {
    QueueStart(c);
    Relist(c);
}

KeyValueStore& Engine::store() {
    if (store_) return *store_;
    if (!fallbackStore_) fallbackStore_ = std::make_unique<MemoryStore>();
    return *fallbackStore_;
}

void Engine::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

// ---- life and activation ----

void Engine::MakeLive(Component& c) {
    // The creation number breaks ties in RunsBefore, so two different components never compare as
    // equal.
    c.seq_ = nextSeq_++;
    c.createdFrame_ = time_.frameCount;
    pending_.push_back(&c);
    if (auto* collider = dynamic_cast<Collider*>(&c)) triggers_.Add(collider);
    else if (dynamic_cast<Rigidbody*>(&c)) triggers_.AddBody(c.gameObject());
}

void Engine::MakeLive(GameObject& object) {
    object.live_ = true;
    for (const auto& c : object.components_) MakeLive(*c);
    for (const auto& child : object.children_) MakeLive(*child);
}

void Engine::BringToLife(const std::vector<GameObject*>& stagedRoots) {
    for (GameObject* object : stagedRoots) {
        // Detach hands over ownership from wherever the object was held, and the push below passes
        // it to the live roots.
        std::unique_ptr<GameObject> owned = object->Detach();
        object->SetWorld(&roots_);
        object->parent_ = nullptr;
        roots_.push_back(std::move(owned));
        MakeLive(*object);
    }
    // Every object is active before any creation step runs, so a creation step can find any
    // object of the new trees, whether its own creation step has run yet or not.
    std::vector<GameObject*> activated;
    // Parents are marked before their children, because a child's state is computed from its
    // parent's. The activated list keeps that order, so a parent's creation steps run ahead of its
    // children's.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        bool parentActive = !o.parent_ || o.parent_->activeInHierarchy_;
        o.activeInHierarchy_ = o.live_ && o.activeSelf_ && parentActive;
        o.TouchTriggers();
        if (!o.activeInHierarchy_) return;
        activated.push_back(&o);
        for (const auto& child : o.children_) mark(*child);
    };
    for (GameObject* object : stagedRoots) mark(*object);
    for (GameObject* o : activated) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            if (!o->activeInHierarchy_) break;  // a creation step deactivated it
            Activate(*o->components_[i]);
        }
    }
}

// There are three cases: without a parent the copy becomes a live root; under a live parent it is
// made live in place; under a parent that is not live nothing runs.
void Engine::Adopt(GameObject& copy, Transform* parent) {
    GameObject* copyPtr = &copy;
    if (!parent) {
        BringToLife({copyPtr});
    } else if (parent->gameObject().live_) {
        // This comes first because RefreshActive treats an object that is not live as inactive.
        MakeLive(copy);
        RefreshActive(copy);
    }
}

void Engine::Activate(Component& c) {
    if (c.destroyPending_) return;
    if (!c.awoken_) {
        // Set before the call, so a nested activation from inside Awake does not run it a second
        // time.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may have disabled or destroyed the component or deactivated its
    // object. A disabled component still gets its Awake.
    if (c.enabled_ && c.owner_->activeInHierarchy_ && !c.destroyPending_) {
        QueueStart(c);
        Relist(c);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Engine::Deactivate(Component& c) {
    ++c.epoch_;  // owned routines stop with their object
    if (c.enabled_ && c.awoken_) Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::RefreshActive(GameObject& object) {
    bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
    bool now = object.live_ && object.activeSelf_ && parentActive;
    // Children depend on this object only through its active state, so if that stays the same
    // nothing below needs a visit.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    object.TouchTriggers();
    // Callbacks may add components or children: walk by index.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // The nested call that flipped the state has walked the components and children itself;
        // going on here would apply an outdated state.
        if (object.activeInHierarchy_ != now) return;  // a callback flipped it back
        if (now) Activate(c);
        else Deactivate(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) RefreshActive(*object.children_[i]);
}

// ---- destruction ----

void Engine::Destroy(GameObject* object) {
    if (object->destroyPending_) return;
    // The whole tree is marked at once, so the run lists skip its components for the rest of the
    // frame although they are freed later.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyPending_ = true;
        for (const auto& c : o.components_) c->destroyPending_ = true;
        for (const auto& child : o.children_) mark(*child);
    };
    mark(*object);
    if (!object->live_) {  // prefab assets and staged objects go at once
        std::unique_ptr<GameObject> gone = object->Detach();
        return;
    }
    destroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyComponents_.push_back(component);
}

void Engine::RunDestroyCallbacks(Component& c) {
    // A component that was never awoken gets neither callback. The same test stops a second round
    // when an object is queued itself and also lies inside a queued tree.
    if (!c.awoken_) return;
    if (c.enabled_ && c.owner_->activeInHierarchy_) Guard(c, "OnDisable", [&] { c.OnDisable(); });
    c.awoken_ = false;  // marks the callbacks as done
    ++c.epoch_;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Engine::RunDestroyCallbacks(GameObject& object) {
    // Children and components added after Destroy go with the object: mark them too, so no
    // frame list keeps a pointer to them.
    object.destroyPending_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        object.components_[i]->destroyPending_ = true;
        RunDestroyCallbacks(*object.components_[i]);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyCallbacks(*object.children_[i]);
}

void Engine::DropDeadFromLists() {
    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(pending_, dead);
    std::erase_if(updateList_, dead);
    std::erase_if(lateUpdateList_, dead);
    std::erase_if(fixedUpdateList_, dead);
    std::erase_if(startQueue_, dead);
    std::erase_if(waking_, dead);
    // Erasing from the middle breaks the heap order that WakeDue relies on, so the heap is
    // rebuilt, but only when something was removed.
    if (std::erase_if(sleepers_, [](const Sleeper& s) { return s.component->destroyPending_; }) > 0)
        std::make_heap(sleepers_.begin(), sleepers_.end(), kWakesLater);
    triggers_.DropDead();
}

void Engine::DestroyNow(std::vector<GameObject*>& objects, std::vector<Component*>& components) {
    for (size_t i = 0; i < objects.size(); ++i) RunDestroyCallbacks(*objects[i]);
    for (Component* c : components) RunDestroyCallbacks(*c);
    // Callbacks may have destroyed more; those are marked and will be in the next batch.
    // Only free objects whose ancestors are not freed with them.
    std::erase_if(objects, [](GameObject* o) {
        // An object below another marked one goes with that ancestor. If a child and then its
        // parent are destroyed in one frame, both are queued but only the parent stays here;
        // otherwise the child's pointer would dangle once the parent is freed.
        for (GameObject* p = o->parent_; p; p = p->parent_)
            if (p->destroyPending_) return true;
        return false;
    });
    std::erase_if(components, [](Component* c) { return c->owner_->destroyPending_; });
    // Must happen before the freeing below, since the purge reads the destroy mark through the
    // listed pointers.
    DropDeadFromLists();
    for (Component* c : components) {
        auto& list = c->owner_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Detach gives up ownership to a local, which frees the object and its subtree at the end of
    // each turn.
    for (GameObject* o : objects) std::unique_ptr<GameObject> gone = o->Detach();
}

void Engine::ProcessDestroyQueue() {
    // Callbacks may queue further objects, so batches are taken until both queues stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<GameObject*> objects = std::move(destroyObjects_);
        std::vector<Component*> components = std::move(destroyComponents_);
        // A moved-from vector has no guaranteed content, so both are emptied explicitly before
        // callbacks add to them.
        destroyObjects_.clear();
        destroyComponents_.clear();
        DestroyNow(objects, components);
    }
}

void Engine::UnloadScene() {
    for (const auto& root : roots_)
        if (!root->survivesLoad_) Destroy(root.get());
    ProcessDestroyQueue();
}

void Engine::LoadSceneNow(int index) {
    if (!sceneSource_) throw std::logic_error("no scene source");
    if (index < 0 || index >= sceneSource_->SceneCount())
        throw std::out_of_range("scene index " + std::to_string(index) + " is not in the scene list");
    // The checks above come first, so a bad index throws while the old scene still stands.
    UnloadScene();
    // Set before the build, so code that runs during it already sees the new index.
    sceneIndex_ = index;
    sceneSource_->BuildScene(index);
}

// ---- the frame ----

bool Engine::RunsBefore(const Component* a, const Component* b) {
    if (a->type_->executionOrder != b->type_->executionOrder) return a->type_->executionOrder < b->type_->executionOrder;
    return a->seq_ < b->seq_;
}

// Both the list and `adds` must already be in RunsBefore order. The listed_ bit keeps a component
// from entering the same list twice.
void Engine::MergeInto(std::vector<Component*>& list, uint8_t bit, bool TypeInfo::*has, const std::vector<Component*>& adds) {
    merging_.clear();
    for (Component* c : adds) {
        if (!(c->type_->*has) || c->asleep_ || (c->listed_ & bit) || c->destroyPending_) continue;
        c->listed_ |= bit;
        merging_.push_back(c);
    }
    if (merging_.empty()) return;
    // From the back: each slot is written after its old content has moved on.
    size_t read = list.size();
    size_t add = merging_.size();
    list.resize(read + add);
    // With orders 1, 4 in the list and 2, 3 to add, the list grows to four slots: 4 moves to the
    // last, 3 and 2 fill the slots before it, and 1 stays. Once nothing is left to add, the
    // remaining front is already in place.
    for (size_t write = list.size(); add > 0;) {
        if (read > 0 && RunsBefore(merging_[add - 1], list[read - 1])) list[--write] = list[--read];
        else list[--write] = merging_[--add];
    }
}

void Engine::MergePending() {
    MergeWaking();
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end(), RunsBefore);
    // From now on Relist is responsible for the component; before this, pending_ still brings it
    // into the lists.
    for (Component* c : pending_) c->framed_ = true;
    MergeInto(updateList_, kInUpdate, &TypeInfo::hasUpdate, pending_);
    MergeInto(lateUpdateList_, kInLateUpdate, &TypeInfo::hasLateUpdate, pending_);
    MergeInto(fixedUpdateList_, kInFixedUpdate, &TypeInfo::hasFixedUpdate, pending_);
    pending_.clear();
}

void Engine::MergeWaking() {
    if (waking_.empty()) return;
    std::sort(waking_.begin(), waking_.end(), RunsBefore);
    // A component can be queued more than once, by Wake and by Relist. Sorting puts the copies
    // side by side, which unique needs.
    waking_.erase(std::unique(waking_.begin(), waking_.end()), waking_.end());
    MergeInto(updateList_, kInUpdate, &TypeInfo::hasUpdate, waking_);
    MergeInto(lateUpdateList_, kInLateUpdate, &TypeInfo::hasLateUpdate, waking_);
    MergeInto(fixedUpdateList_, kInFixedUpdate, &TypeInfo::hasFixedUpdate, waking_);
    waking_.clear();
}

void Engine::Sleep(Component& c, double seconds) {
    if (c.destroyPending_) return;
    c.asleep_ = true;
    // At time 10 a sleep of 2.5 is due at 12.5. A negative length stores -1 and gets no heap
    // entry, so no timer ends it.
    c.wakeAt_ = seconds >= 0.0 ? time_.time + seconds : -1.0;
    if (seconds < 0.0) return;
    sleepers_.push_back({c.wakeAt_, &c});
    std::push_heap(sleepers_.begin(), sleepers_.end(), kWakesLater);
}

void Engine::Wake(Component& c) {
    c.asleep_ = false;
    c.wakeAt_ = -1.0;
    waking_.push_back(&c);
}

void Engine::Relist(Component& c) {
    if (!c.framed_ || c.asleep_ || c.destroyPending_) return;
    const TypeInfo& type = *c.type_;
    // The hooks its type has, minus the lists it is still in.
    uint8_t missing = static_cast<uint8_t>(((type.hasUpdate ? kInUpdate : 0) | (type.hasLateUpdate ? kInLateUpdate : 0) |
                                            (type.hasFixedUpdate ? kInFixedUpdate : 0)) &
                                           ~c.listed_);
    if (missing == 0) return;
    // If orders 1, 5, 9 are in the running list and 5 is at work, a returning 7 is inserted before
    // 9 and still runs in this pass, while a 3 has missed its turn and waits in waking_.
    if (running_ && (missing & runningBit_) && RunsBefore((*running_)[runningAt_], &c)) {
        // Its place is still ahead in the walk (the walked part before it is not sorted any more).
        auto at = std::lower_bound(running_->begin() + static_cast<long>(runningAt_) + 1, running_->end(), &c, RunsBefore);
        running_->insert(at, &c);
        c.listed_ |= runningBit_;
        missing &= static_cast<uint8_t>(~runningBit_);
    }
    if (missing != 0) waking_.push_back(&c);
}

void Engine::WakeDue() {
    // An entry counts only if its time matches the component's: after a sleep until 5 is replaced
    // by one until 8, the entry for 5 is popped and ignored.
    while (!sleepers_.empty() && sleepers_.front().wakeAt <= time_.time) {
        std::pop_heap(sleepers_.begin(), sleepers_.end(), kWakesLater);
        const Sleeper due = sleepers_.back();
        sleepers_.pop_back();
        // A sleep ended early or replaced by a later one leaves its entry behind.
        if (due.component->asleep_ && due.component->wakeAt_ == due.wakeAt) Wake(*due.component);
    }
}

void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_ || c.destroyPending_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
    startQueueSorted_ = false;
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // By execution order, then creation order. An in-place sort: no buffer on any frame.
    if (!startQueueSorted_) {
        std::sort(startQueue_.begin(), startQueue_.end(), RunsBefore);
        startQueueSorted_ = true;
    }
    // Components queued during this pass are not eligible before the next frame.
    size_t count = startQueue_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i];
        if (c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) {
            c->startQueued_ = false;  // queued again when it becomes active and enabled
            continue;
        }
        // A component made in frame 7 starts in frame 8 at the earliest; until then it is moved to
        // the front part of the queue.
        if (c->createdFrame_ >= time_.frameCount) {
            startQueue_[kept++] = c;
            continue;
        }
        // Both flags are set before the call, so QueueStart from within Start does not queue it
        // again.
        c->started_ = true;
        c->startQueued_ = false;
        Guard(*c, "Start", [c] { c->Start(); });
    }
    // Keep the waiting ones in front of those added during the pass.
    std::move(startQueue_.begin() + static_cast<long>(count), startQueue_.end(), startQueue_.begin() + static_cast<long>(kept));
    // With 5 entries at the start, 2 kept and 1 added during the pass, the added one moves from
    // slot 5 to slot 2 and the size becomes 2 + (6 - 5) = 3.
    startQueue_.resize(kept + (startQueue_.size() - count));
    if (startQueue_.size() > kept) startQueueSorted_ = false;
}

void Engine::RunList(std::vector<Component*>& list, uint8_t bit, void (Component::*hook)(), const char* name) {
    MergeWaking();
    // The list only changes between passes (new components wait in pending_, woken ones in
    // waking_), except for components that come back to life ahead in the walk (Relist).
    // Sleepers and those that cannot run leave it as the pass meets them.
    running_ = &list;
    runningBit_ = bit;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->asleep_ || c->destroyPending_ || !c->isActiveAndEnabled()) {
            // Clearing the bit is what lets Relist or a later merge put the component back.
            c->listed_ &= static_cast<uint8_t>(~bit);
            continue;
        }
        // Survivors are packed towards the front while the walk goes on; kept never passes i, so
        // no unvisited entry is overwritten.
        list[kept++] = c;
        // It keeps its place in the list, but its hook is not called before Start has run.
        if (!c->started_) continue;
        runningAt_ = i;
        Guard(*c, name, [c, hook] { (c->*hook)(); });
    }
    list.resize(kept);
    running_ = nullptr;
}

void Engine::RunFixedSteps() {
    // The remainder carries over: from an empty accumulator, a delta of 0.05 with steps of 0.02
    // runs two steps and leaves about 0.01 for the next frame.
    time_.fixedAccumulator += time_.deltaTime;
    time_.inFixedStep = true;
    while (time_.fixedAccumulator >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        RunList(fixedUpdateList_, kInFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        triggers_.Step();
    }
    time_.inFixedStep = false;
}

void Engine::Frame(double unscaledDelta) {
    const Scope running(*this);
    ++time_.frameCount;

    input_.BeginFrame();

    // With a maximum of 0.1, a stall of 2 seconds moves game time by 0.1 at scale 1, while
    // realtime below takes the full 2. A negative delta counts as zero.
    float clamped = static_cast<float>(std::min<double>(std::max(0.0, unscaledDelta), time_.maximumDeltaTime));
    time_.unscaledDeltaTime = clamped;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += clamped;
    time_.realtime += std::max(0.0, unscaledDelta);

    // Waking needs the time just advanced and must precede the merge, so a component due now can
    // run in this very frame.
    WakeDue();
    MergePending();
    RunStarts();
    // Merged again because Start calls may have created, enabled or woken components.
    MergePending();
    RunFixedSteps();
    RunList(updateList_, kInUpdate, &Component::Update, "Update");
    // Due routines resume between the two passes, so LateUpdate sees what they changed.
    scheduler_.ResumeDue(time_);
    RunList(lateUpdateList_, kInLateUpdate, &Component::LateUpdate, "LateUpdate");
    for (size_t i = 0; i < systems_.size(); ++i) Guard("frame system", [&] { systems_[i]->Advance(); });
    if (renderer_) Guard("renderer", [&] { renderer_->Advance(); });

    ProcessDestroyQueue();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so a failed load is not repeated each frame and a request made
        // during the load is kept for the next one.
        pendingScene_ = -1;
        Guard("scene load", [&] { LoadSceneNow(index); });
    }
}
