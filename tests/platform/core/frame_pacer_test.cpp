// The web build's pacing: asked at every refresh of displays from 30 to 240 Hz, with the small
// jitter of real refreshes, the pacer runs frames at the target's 60 a second, or at every
// refresh where the display is slower, and never leaves a gap much longer than a period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/frame_pacer.h"

namespace {

struct PaceCase {
    double hertz;
    int fps;       // the target
    double rate;   // frames a second expected
};

class Paces : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Paces, FramesKeepToTheTargetRate) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    const double refresh = 1.0 / c.hertz;
    int frames = 0;
    double last = -1.0, longest = 0.0;
    for (int i = 0; i < static_cast<int>(c.hertz * 10.0); ++i) {
        // Refreshes wander by up to a tenth of their period.
        const double now = 100.0 + i * refresh + ((i * 7919) % 11 - 5) * refresh / 50.0;
        if (!pacer.Due(now, c.fps)) continue;
        if (last >= 0.0) longest = std::max(longest, now - last);
        last = now;
        ++frames;
    }
    EXPECT_NEAR(frames / 10.0, c.rate, c.rate * 0.01);
    const double period = c.fps > 0 ? 1.0 / c.fps : refresh;
    EXPECT_LE(longest, std::max(period, refresh) + refresh * 1.3);
}

INSTANTIATE_TEST_SUITE_P(Displays, Paces,
                         ::testing::Values(PaceCase{30, 60, 30}, PaceCase{60, 60, 60}, PaceCase{90, 60, 60}, PaceCase{120, 60, 60},
                                           PaceCase{144, 60, 60}, PaceCase{240, 60, 60}, PaceCase{120, 0, 120}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.hertz)) + "HzAt" + std::to_string(info.param.fps);
                         });

// A page hidden for a while must not make up the lost frames in a burst when it comes back.
TEST(FramePacer, AfterAStallItStartsAfreshRatherThanCatchingUp) {
    FramePacer pacer;
    const double refresh = 1.0 / 120.0;
    double now = 0.0;
    for (int i = 0; i < 120; ++i, now += refresh) pacer.Due(now, 60);
    now += 5.0;  // hidden
    int frames = 0;
    for (int i = 0; i < 12; ++i, now += refresh) frames += pacer.Due(now, 60) ? 1 : 0;
    EXPECT_EQ(frames, 6);
}

}  // namespace
