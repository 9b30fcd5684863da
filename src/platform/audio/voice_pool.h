#pragma once
// The fixed set of voice slots behind every AudioBackend. A voice id names a slot and
// the play that claimed it, so an id left over from a finished or taken-over play never
// reaches the sound now in that slot.
#include <cstdint>
#include <vector>

class VoicePool {
public:
    struct Claim {
        int slot;
        int voice;
        bool tookOver;  // the slot was busy: its old sound must be stopped
    };

    explicit VoicePool(int slotCount);

    // A free slot if there is one (lowest first), otherwise the slot that started longest ago.
    Claim Acquire();
    void Release(int slot);
    // The slot a voice id still owns, or -1.
    int SlotOf(int voice) const;
    bool Busy(int slot) const { return slots_[slot].busy; }
    bool Full() const;
    int SlotCount() const { return static_cast<int>(slots_.size()); }

private:
    struct Slot {
        bool busy = false;
        int generation = 0;
        uint64_t startedAt = 0;
    };
    int IdOf(int slot) const;

    std::vector<Slot> slots_;
    uint64_t plays_ = 0;
};
