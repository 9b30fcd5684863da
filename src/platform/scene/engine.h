#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/journal.h"
#include "platform/scene/engine_locals.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input_state.h"
#include "platform/scene/kit_state.h"
#include "platform/scene/physics/trigger_system.h"
#include "platform/scene/random.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time_state.h"
#include "platform/scene/world.h"
#include "platform/store/store_failures.h"

class Component;
class KeyValueStore;

// Builds scene number `index` into the engine (the content loader does this).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int SceneCount() const = 0;
    virtual void BuildScene(int index) = 0;
};

// A system that advances after LateUpdate (tweens, animators, particles) or draws the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Advance() = 0;
};

// The scene, the frame loop and the services every component can reach. One engine is
// current at a time; components reach it through Engine::Current() and the static facades.
// Everything a run keeps lives here, so engines side by side share nothing but the type list.
class Engine : public World {
public:
    // Makes `engine` the current one while it lasts. Scopes nest: when one ends, the engine
    // current before it is current again; scopes may end in any order, and an engine that is
    // destroyed drops out of every scope naming it, so Current() never reaches a freed engine.
    class Scope {
    public:
        explicit Scope(Engine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class Engine;
        Engine* engine_;  // null once that engine is destroyed
        Scope* below_;    // the scope made before this one and still open
    };

    // A new engine is current until it is destroyed or another scope opens.
    explicit Engine(uint32_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One whole frame; `unscaledDelta` is the measured (or fixed, headless) frame time.
    void Frame(double unscaledDelta);

    InputState& input() { return input_; }
    TriggerSystem& triggers() { return triggers_; }
    Journal& journal() { return journal_; }
    KeyValueStore& store();
    StoreFailures& storeFailures() { return storeFailures_; }
    void SetStore(KeyValueStore* store) { store_ = store; }
    void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
    void AddSystem(FrameSystem* system) { systems_.push_back(system); }
    void RemoveSystem(FrameSystem* system);
    void SetRenderer(FrameSystem* renderer) { renderer_ = renderer; }

    // Scenes: the load happens at the end of the frame; LoadSceneNow is for start-up.
    void LoadScene(int index) { pendingScene_ = index; }
    void LoadSceneNow(int index);
    int activeSceneIndex() const { return sceneIndex_; }

    const ObjectList& roots() const { return roots_; }
    // What the static kits keep for this engine.
    KitState& kits() { return kits_; }
    // This engine's own value of type T (a singleton's instance, a registry of enabled members),
    // made on first use; reachable from a const engine, since making it changes nothing seen.
    template <class T>
    T& Local() const {
        return locals_.Get<T>();
    }
    // A root list for objects that are being built (content loading); not part of the scene.
    ObjectList& staging() { return staging_; }
    // Moves staged roots into the scene and brings them to life (creation steps, enables).
    void BringToLife(const std::vector<GameObject*>& stagedRoots);
    // Brings a fresh copy to life where it was put: as a new root, or under a live parent.
    void Adopt(GameObject& copy, Transform* parent) override;

    void Destroy(GameObject* object) override;
    void Destroy(Component* component) override;
    // Component::Sleep and Wake.
    void Sleep(Component& c, double seconds) override;
    void Wake(Component& c) override;

    // Every object of the scene in hierarchy order.
    template <class F>
    void ForEachObject(F&& visit, bool includeInactive = true) const {
        for (size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], visit, includeInactive);
    }
    template <class T>
    T* FindFirst() const;

private:
    ObjectList& sceneRoots() override { return roots_; }
    GameObject& CopyToStaging(const GameObject& original) override;
    void RefreshActive(GameObject& object) override;
    void Attached(Component& c, bool active) override;
    void Enabled(Component& c) override;

    template <class F>
    static void Walk(GameObject& o, F& visit, bool includeInactive) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) Walk(*o.children_[i], visit, includeInactive);
    }
    void Activate(Component& c);
    void Deactivate(Component& c);
    void MakeLive(GameObject& object);
    void MakeLive(Component& c);
    static bool RunsBefore(const Component* a, const Component* b);
    // Bits of Component::listed_.
    static constexpr uint8_t kInUpdate = 1, kInLateUpdate = 2, kInFixedUpdate = 4;
    void MergePending();
    // Puts `adds` (sorted by execution then creation order) into `list`, keeping that order,
    // without a buffer: the list only grows into its capacity.
    void MergeInto(std::vector<Component*>& list, uint8_t bit, bool TypeInfo::*has, const std::vector<Component*>& adds);
    void MergeWaking();
    void WakeDue();
    // Frame lists hold only components that can run: one found inactive or disabled leaves, and
    // comes back here when it is active and enabled again. During a pass of a list it would have
    // been met in, it goes straight into that list, so its hook still runs in this pass.
    void Relist(Component& c);
    // Components join the start queue when they become active and enabled, so the pass never
    // scans the many that wait in inactive objects.
    void QueueStart(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void RunList(std::vector<Component*>& list, uint8_t bit, void (Component::*hook)(), const char* name);
    void ProcessDestroyQueue();
    void DestroyNow(std::vector<GameObject*>& objects, std::vector<Component*>& components);
    void RunDestroyCallbacks(GameObject& object);
    void RunDestroyCallbacks(Component& c);
    void DropDeadFromLists();
    void UnloadScene();

    // The innermost open scope's engine that is still alive.
    static void PickCurrent();
    static Engine* current_;
    static Scope* innermost_;

    // First, so it is destroyed last: the objects' destructors leave the registries in it.
    mutable EngineLocals locals_;
    TimeState time_;
    InputState input_;
    Random random_;
    Scheduler scheduler_;
    TriggerSystem triggers_;
    Journal journal_;
    KitState kits_;
    KeyValueStore* store_ = nullptr;
    std::unique_ptr<KeyValueStore> fallbackStore_;
    StoreFailures storeFailures_;
    SceneSource* sceneSource_ = nullptr;
    std::vector<FrameSystem*> systems_;
    FrameSystem* renderer_ = nullptr;

    ObjectList roots_;
    ObjectList staging_;
    uint64_t nextSeq_ = 1;
    std::vector<Component*> pending_;
    std::vector<Component*> updateList_, lateUpdateList_, fixedUpdateList_;
    std::vector<Component*> merging_;  // MergeInto's scratch
    std::vector<Component*> waking_;  // woken or re-activated since the last merge, for the frame lists
    std::vector<Component*>* running_ = nullptr;  // the list RunList is walking, and its bit and place
    uint8_t runningBit_ = 0;
    size_t runningAt_ = 0;
    struct Sleeper {
        double wakeAt;
        Component* component;
    };
    std::vector<Sleeper> sleepers_;  // timed sleeps, a heap by wake time
    std::vector<Component*> startQueue_;  // by execution order then creation order when sorted
    bool startQueueSorted_ = true;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    int pendingScene_ = -1;
    int sceneIndex_ = -1;
    Scope ownScope_{*this};  // last: the engine is whole before it is current
};

#include "platform/scene/engine_impl.h"
