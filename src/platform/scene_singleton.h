#pragma once
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/missing_reference.h"
#include "platform/ref.h"
#include "platform/type_registration.h"

// Base of a component the scene holds exactly once. Instance finds it (and caches it) but
// never creates one: asking for it in a scene without one is an error.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        if (!cached_) cached_ = GameObject::FindFirst<T>();
        if (!cached_) throw MissingReference("No " + TypeInfoOf<T>().name + " in the scene");
        return *cached_;
    }
    static bool Exists() {
        if (!cached_) cached_ = GameObject::FindFirst<T>();
        return static_cast<bool>(cached_);
    }

private:
    static inline Ref<T> cached_;
};
