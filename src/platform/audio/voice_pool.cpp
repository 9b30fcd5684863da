/*
 * Hands out slots and builds ids whose remainder by the slot count is the slot, so SlotOf can find
 * the slot and rebuild its current id to tell whether the caller's is stale.
 */
#include "platform/audio/voice_pool.h"

#include <limits>

VoicePool::VoicePool(int slotCount) : slots_(slotCount > 0 ? slotCount : 1) {}

// With 4 slots, the first play in slot 2 gets 1 * 4 + 2 = 6 and the next one 10; SlotOf(6) then
// lands on slot 2, rebuilds 10 and returns -1.
int VoicePool::IdOf(int slot) const { return slots_[slot].generation * SlotCount() + slot; }

VoicePool::Claim VoicePool::Acquire() {
    int chosen = -1;
    for (int i = 0; i < SlotCount(); ++i) {
        if (!slots_[i].busy) {
            chosen = i;
            break;
        }
        // Only a fallback for a full pool: a free slot found later in the loop replaces this
        // candidate.
        if (chosen < 0 || slots_[i].startedAt < slots_[chosen].startedAt) chosen = i;
    }
    Slot& slot = slots_[chosen];
    const bool tookOver = slot.busy;
    // Wrapping after this many plays keeps ids positive ints.
    const int generations = std::numeric_limits<int>::max() / SlotCount();
    slot.generation = (slot.generation + 1) % generations;
    slot.busy = true;
    slot.startedAt = ++plays_;
    return {chosen, IdOf(chosen), tookOver};
}

void VoicePool::Release(int slot) {
    if (slot >= 0 && slot < SlotCount()) slots_[slot].busy = false;
}

int VoicePool::SlotOf(int voice) const {
    if (voice < 0) return -1;
    const int slot = voice % SlotCount();
    return slots_[slot].busy && IdOf(slot) == voice ? slot : -1;
}

bool VoicePool::Full() const {
    for (const Slot& slot : slots_)
        if (!slot.busy) return false;
    return true;
}
