#pragma once
#include <cstdint>
#include <string>

#include "platform/core/object.h"
#include "platform/scene/routine.h"

class GameObject;
class Transform;
class Collider;
class Fields;
class MethodTable;
struct TypeInfo;

// A behaviour or piece of data on a GameObject. Lifecycle hooks are called by the engine
// inside an error guard, in the frame order of the engine.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy was called; the component goes at the end of the frame.
    bool destroyed() const { return destroyPending_; }
    // Its Start has run: what it sets up on its first frame is in place.
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine as one owned by this component (it stops with the object).
    Routine StartRoutine(Routine routine);
    // Stops every routine this component owns.
    void StopAllRoutines() { ++epoch_; }
    uint32_t routineEpoch() const { return epoch_; }

    // Update, LateUpdate and FixedUpdate leave this component out until `seconds` of game time
    // have passed (for ever by default) or Wake is called: for work that is idle or far from
    // the camera, so the frame's cost follows what is going on, not how much the scene holds.
    void Sleep(double seconds = -1.0);
    void Wake();
    bool asleep() const { return asleep_; }

    // "Path#Type", for log lines.
    std::string DebugName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }

    static void Describe(Fields&) {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;  // in the engine's start queue
    bool destroyPending_ = false;
    uint64_t seq_ = 0;
    int64_t createdFrame_ = 0;
    uint32_t epoch_ = 0;
    bool asleep_ = false;
    double wakeAt_ = -1.0;  // game time of a timed sleep; below zero: until woken
    uint8_t listed_ = 0;    // the engine's frame lists that hold it (Engine::kIn...)
    bool framed_ = false;   // has joined the frame lists once (no longer waits in the engine's pending list)
};
