#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

class Component;
class GameObject;
class Random;
class Scheduler;
class Transform;
struct TimeState;

using ObjectList = std::vector<std::unique_ptr<GameObject>>;

// What objects, components and routines need of the run they live in. The engine is the one
// world; this lower face keeps them from including it. The lifecycle calls are virtual (they
// happen when things are made, enabled or destroyed); the services used every frame are plain
// references.
class World {
public:
    // The current engine's world (defined with the engine, which keeps the current one).
    static World& Current();

    TimeState& time() { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // The scene's root list.
    virtual ObjectList& sceneRoots() = 0;
    // A copy of `original` as a root of the staging list: built, not yet alive.
    virtual GameObject& CopyToStaging(const GameObject& original) = 0;
    // Brings a fresh copy to life where it was put: as a new root, or under a live parent.
    virtual void Adopt(GameObject& copy, Transform* parent) = 0;
    virtual void Destroy(GameObject* object) = 0;
    virtual void Destroy(Component* component) = 0;
    // An object's own or a parent's active flag changed: enables and disables follow.
    virtual void RefreshActive(GameObject& object) = 0;
    // A component joined a live object (creation steps, then enabled if the object is active).
    virtual void Attached(Component& c, bool active) = 0;
    // A component of an awake, active object was enabled: it joins the start queue and frame lists.
    virtual void Enabled(Component& c) = 0;
    virtual void Sleep(Component& c, double seconds) = 0;
    virtual void Wake(Component& c) = 0;

    // Runs `call` inside the error guard: an exception is logged with `where` and swallowed.
    template <class F>
    static bool Guard(const std::string& where, F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            Log::Exception(where, e);
        } catch (...) {
            Log::Exception(where, "unknown error");
        }
        return false;
    }
    // The same for a callback of component `c` (a template so this header needs no component).
    template <class C, class F>
    static bool Guard(const C& c, const char* callback, F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            Log::Exception(c.DebugName() + " " + callback, e);
        } catch (...) {
            Log::Exception(c.DebugName() + " " + callback, "unknown error");
        }
        return false;
    }

protected:
    World(TimeState& time, Random& random, Scheduler& scheduler) : time_(time), random_(random), scheduler_(scheduler) {}
    ~World() = default;

private:
    TimeState& time_;
    Random& random_;
    Scheduler& scheduler_;
};
