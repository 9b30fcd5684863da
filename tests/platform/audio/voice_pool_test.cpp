/*
 * Checks how small VoicePools hand out slots and voice ids. Free slots are used first, then the
 * oldest claim is taken over, and an id stops leading to its slot once that slot is released or
 * claimed again. Release takes a slot, while SlotOf takes an id, so tests keep the whole Claim.
 */
#include "platform/audio/voice_pool.h"

#include <gtest/gtest.h>

#include <set>

TEST(VoicePool, UsesFreeSlotsFirstThenTakesOverTheOldest) {
    VoicePool pool(3);
    const VoicePool::Claim a = pool.Acquire();
    const VoicePool::Claim b = pool.Acquire();
    const VoicePool::Claim c = pool.Acquire();
    EXPECT_EQ(a.slot, 0);
    EXPECT_EQ(b.slot, 1);
    EXPECT_EQ(c.slot, 2);
    EXPECT_FALSE(a.tookOver || b.tookOver || c.tookOver);
    EXPECT_TRUE(pool.Full());

    pool.Release(a.slot);
    EXPECT_FALSE(pool.Full());
    const VoicePool::Claim d = pool.Acquire();
    EXPECT_EQ(d.slot, 0);
    EXPECT_FALSE(d.tookOver);

    // Slot 0 now holds the newest sound, so the oldest is b in slot 1, not the lowest slot.
    const VoicePool::Claim e = pool.Acquire();
    EXPECT_EQ(e.slot, 1);
    EXPECT_TRUE(e.tookOver);
    // By age the claims are now c in slot 2, d in slot 0 and e in slot 1, so takeovers continue in
    // that order.
    EXPECT_EQ(pool.Acquire().slot, 2);
    EXPECT_EQ(pool.Acquire().slot, 0);
}

TEST(VoicePool, OldIdsNoLongerReachTheirSlot) {
    VoicePool pool(2);
    const VoicePool::Claim first = pool.Acquire();
    const VoicePool::Claim second = pool.Acquire();
    EXPECT_EQ(pool.SlotOf(first.voice), first.slot);

    const VoicePool::Claim third = pool.Acquire();  // takes over first's slot
    EXPECT_EQ(third.slot, first.slot);
    EXPECT_EQ(pool.SlotOf(first.voice), -1);
    EXPECT_EQ(pool.SlotOf(third.voice), third.slot);

    pool.Release(second.slot);
    EXPECT_EQ(pool.SlotOf(second.voice), -1);
    EXPECT_EQ(pool.SlotOf(-1), -1);
}

TEST(VoicePool, IdsAreNeverRepeated) {
    VoicePool pool(3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const VoicePool::Claim claim = pool.Acquire();
        EXPECT_GE(claim.voice, 0);
        EXPECT_TRUE(seen.insert(claim.voice).second) << claim.voice;
        // Releasing on odd rounds only mixes fresh, released and taken-over slots.
        if (i % 2) pool.Release(claim.slot);
    }
}
