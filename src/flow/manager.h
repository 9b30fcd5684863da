#pragma once
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/type_registration.h"

// Base of a scene-wide service: Instance finds the live one or, if the scene has none, makes
// an empty object named after the type with a fresh T (constructor defaults only).
template <class T>
class Manager : public Component {
public:
    static T& Instance() {
        if (_instance) return *_instance;
        _instance = GameObject::FindFirst<T>();
        if (!_instance) {
            GameObject* object = GameObject::Create(TypeInfoOf<T>().name);
            object->AddComponent<T>();  // its creation step stores it
            if (!_instance) _instance = object->GetComponent<T>();
        }
        return *_instance;
    }

    // The creation step: the last one to run is the instance. Derived classes run it first.
    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    static inline Ref<T> _instance;
};
