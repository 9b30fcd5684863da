#pragma once
// Template members of Engine (included at the end of engine.h).
#include "platform/core/log.h"

template <class T>
T* Engine::FindFirst() const {
    for (const auto& root : roots_)
        if (T* t = root->FindActiveInTree<T>()) return t;
    return nullptr;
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
        Log::Exception(c.DebugName() + " " + callback, e);
    } catch (...) {
        Log::Exception(c.DebugName() + " " + callback, "unknown error");
    }
    return false;
}
