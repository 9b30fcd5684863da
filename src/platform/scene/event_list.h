#pragma once
// Authored events: a list of calls, each naming a target component and one of the methods
// its type offers (with JSON arguments). A button's click is one.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

struct EventCall {
    Ref<Component> target;
    std::string method;
    nlohmann::json args = nlohmann::json::array();
};

class EventList {
public:
    std::vector<EventCall> calls;

    // Runs every call in order, each inside the error guard.
    void Invoke() const { InvokeWith(nlohmann::json::array()); }
    // The same, handing `dynamicArgs` to every call that has no arguments of its own.
    void InvokeWith(const nlohmann::json& dynamicArgs) const;
    void Add(Component* target, std::string method, nlohmann::json args = nlohmann::json::array()) {
        calls.push_back({target, std::move(method), std::move(args)});
    }
};
