#pragma once
#include <cstddef>
#include <vector>

class Engine;

// The enabled components of one type, for systems that visit them every frame without walking
// the scene. Components join on enable and leave on disable and in their destructor (an engine
// shutting down frees its objects without callbacks). Each entry keeps the engine it was enabled
// in, since more than one engine may exist at a time.
template <class T>
class EnabledRegistry {
public:
    void Add(T* item, const Engine* engine) {
        for (const Entry& e : entries_)
            if (e.item == item) return;
        entries_.push_back({item, engine});
    }
    void Remove(T* item) {
        std::erase_if(entries_, [item](const Entry& e) { return e.item == item; });
    }

    // Stable, and only a pass of comparisons when the order has not changed since the last call.
    template <class Less>
    void Sort(Less less) {
        for (size_t i = 1; i < entries_.size(); ++i) {
            Entry moving = entries_[i];
            size_t j = i;
            for (; j > 0 && less(*moving.item, *entries_[j - 1].item); --j) entries_[j] = entries_[j - 1];
            entries_[j] = moving;
        }
    }

    // `visit` must not enable or disable components of this type.
    template <class F>
    void ForEach(const Engine* engine, F&& visit) const {
        for (const Entry& e : entries_)
            if (e.engine == engine) visit(*e.item);
    }

private:
    struct Entry {
        T* item;
        const Engine* engine;
    };
    std::vector<Entry> entries_;
};
