/*
 * Forwards each lifecycle callback to a function the test may set, passing the component itself so
 * the function can act on it.
 */
#pragma once
// A component whose callbacks are set by the test, so one type serves every lifecycle case.
#include <functional>

#include "platform/scene/component.h"

class Collider;

class HookComponent : public Component {
public:
    using Hook = std::function<void(HookComponent&)>;
    Hook awake, onEnable, start, fixedUpdate, update, lateUpdate, onDisable, onDestroy;
    // Also passes the other collider, so it can't go through Run.
    std::function<void(HookComponent&, Collider&)> onTriggerEnter;

    void Awake() override { Run(awake); }
    void OnEnable() override { Run(onEnable); }
    void Start() override { Run(start); }
    void FixedUpdate() override { Run(fixedUpdate); }
    void Update() override { Run(update); }
    void LateUpdate() override { Run(lateUpdate); }
    void OnDisable() override { Run(onDisable); }
    void OnDestroy() override { Run(onDestroy); }
    void OnTriggerEnter(Collider& other) override {
        if (onTriggerEnter) onTriggerEnter(*this, other);
    }

private:
    // Calling an empty std::function throws, so hooks left unset must be skipped.
    void Run(const Hook& hook) {
        if (hook) hook(*this);
    }
};
