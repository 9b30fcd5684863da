#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The enabled components of one type in one engine (kept among the engine's locals), for
// systems that visit them every frame without walking the scene. Components join on enable and
// leave on disable and in their destructor (an engine shutting down frees its objects without
// callbacks, and its locals after them). Visits go in the order of joining.
template <class T>
class EnabledRegistry {
public:
    // Where a member stands in the registry; every member keeps one, so joining and leaving
    // cost the same however many are enabled. A copied component starts outside.
    class Slot {
    public:
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }

    private:
        friend class EnabledRegistry;
        static constexpr size_t kOut = SIZE_MAX;
        size_t index = kOut;
        EnabledRegistry* registry = nullptr;  // the one it stands in, while index is not kOut
    };

    void Add(T* item, Slot& slot) {
        if (slot.index != Slot::kOut) return;
        slot.index = entries_.size();
        slot.registry = this;
        entries_.push_back({item, &slot});
    }
    // Takes the member out of whichever registry holds it. Leaves a gap, so the others keep
    // their order; gaps are closed once they are the most.
    static void Remove(Slot& slot) {
        if (slot.index == Slot::kOut) return;
        EnabledRegistry& r = *slot.registry;
        r.entries_[slot.index].item = nullptr;
        slot.index = Slot::kOut;
        if (++r.gaps_ * 2 > r.entries_.size()) r.Close();
    }

    // Stable, and only a pass of comparisons when the order has not changed since the last call.
    template <class Less>
    void Sort(Less less) {
        Close();
        for (size_t i = 1; i < entries_.size(); ++i) {
            Entry moving = entries_[i];
            size_t j = i;
            for (; j > 0 && less(*moving.item, *entries_[j - 1].item); --j) entries_[j] = entries_[j - 1];
            entries_[j] = moving;
        }
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].slot->index = i;
    }

    // `visit` must not enable or disable components of this type.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Entry& e : entries_)
            if (e.item) visit(*e.item);
    }

private:
    struct Entry {
        T* item;  // null: a gap left by a member that left
        Slot* slot;
    };
    void Close() {
        if (gaps_ == 0) return;
        size_t kept = 0;
        for (const Entry& e : entries_) {
            if (!e.item) continue;
            e.slot->index = kept;
            entries_[kept++] = e;
        }
        entries_.resize(kept);
        gaps_ = 0;
    }
    std::vector<Entry> entries_;
    size_t gaps_ = 0;
};
