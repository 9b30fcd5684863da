/*
 * Searches the object tree for a component, and runs callbacks so that what they throw ends in the
 * log and a false result, not in the caller. FindFirst goes depth first, each object before its
 * children, and stops at the first match.
 */
#pragma once
// Template members of Engine (included at the end of engine.h).
#include "platform/log.h"

template <class T>
T* Engine::FindFirst() const {
    T* found = nullptr;
    std::function<bool(const GameObject&)> visit = [&](const GameObject& o) {
        // An inactive object ends the search of its whole branch.
        if (!o.activeInHierarchy()) return false;
        if (T* t = o.GetComponent<T>()) {
            found = t;
            return true;
        }
        for (const auto& child : o.children())
            if (visit(*child)) return true;
        return false;
    };
    for (const auto& root : roots_)
        if (visit(*root)) break;
    return found;
}

template <class F>
bool Engine::Guard(const std::string& where, F&& call) {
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

template <class F>
bool Engine::Guard(const Component& c, const char* callback, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        // The label is built only after a throw, so c must still exist when its callback fails.
        Log::Exception(c.DebugName() + " " + callback, e);
    } catch (...) {
        Log::Exception(c.DebugName() + " " + callback, "unknown error");
    }
    return false;
}

template <class T>
T* GameObject::FindFirst() {
    return Engine::Current().FindFirst<T>();
}
