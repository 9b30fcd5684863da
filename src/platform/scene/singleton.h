#pragma once
#include <string>

#include "platform/core/missing_reference.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registration.h"

// What Instance() does when the scene holds no live T.
enum class WhenMissing {
    Create,  // make an empty object named after the type with a fresh T (constructor defaults only)
    Fail,    // throw MissingReference: the scene is expected to carry one
};

// Base of a component the scene holds once. instance() is the one whose creation step ran last
// in the current engine; derived classes that override Awake call this one first. Instance()
// falls back to the first active T in scene order, then creates one or fails as chosen.
template <class T, WhenMissing whenMissing, class Base = Component>
class Singleton : public Base {
public:
    // The current engine's known T; may be empty or dead.
    static Ref<T>& instance() { return Engine::Current().Local<Known>().ref; }

    static T& Instance() {
        Ref<T>& known = instance();
        if (Exists()) return *known;
        if constexpr (whenMissing == WhenMissing::Create) {
            GameObject* object = GameObject::Create(TypeInfoOf<T>().name);
            object->AddComponent<T>();  // its creation step stores it
            if (!known) known = object->GetComponent<T>();
            return *known;
        } else {
            throw MissingReference("No " + TypeInfoOf<T>().name + " in the scene");
        }
    }

    // Whether a live T is known or can be found; never creates one.
    static bool Exists() {
        Ref<T>& known = instance();
        if (!known) known = GameObject::FindFirst<T>();
        return static_cast<bool>(known);
    }

    // Only stores the instance: the base's own creation step is left to the derived class.
    void Awake() override { instance() = static_cast<T*>(this); }

private:
    // Its own type, so that each T keeps its own place among the engine's values.
    struct Known {
        Ref<T> ref;
    };
};

// A scene-wide service that is made on first use when the scene has none.
template <class T>
using Manager = Singleton<T, WhenMissing::Create>;

// A component the scene must carry; asking for it in a scene without one is an error.
template <class T, class Base = Component>
using SceneSingleton = Singleton<T, WhenMissing::Fail, Base>;
