#pragma once
// Template members of Engine (included at the end of engine.h).

template <class T>
T* Engine::FindFirst() const {
    for (const auto& root : roots_)
        if (T* t = root->FindActiveInTree<T>()) return t;
    return nullptr;
}
