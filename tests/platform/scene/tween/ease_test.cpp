/*
 * Checks EaseValue, which turns progress into eased progress, by exact values and by rules that
 * whole groups of shapes keep. The first test walks the EnumNames table, so a shape listed there
 * is covered without being named here. The later tests name their shapes, because symmetry, never
 * turning back and overshooting each hold only for some, and a new shape has to be added to the
 * lists it belongs to.
 */
#include "platform/scene/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Ease, EveryShapeStartsAtZeroAndEndsAtOne) {
    for (const auto& [ease, name] : EnumNames<Ease>::values) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
        // Progress outside 0..1 is clamped.
        EXPECT_NEAR(EaseValue(ease, -0.5f), 0.0f, 1e-6f);
        // Without the clamp, a quadratic shape such as InQuad would give 2.25 here.
        EXPECT_NEAR(EaseValue(ease, 1.5f), 1.0f, 1e-6f);
    }
}

// A shape, the progress put in and the value expected out.
struct KeyPoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownValuesInBetween) {
    // At 0.5 an In shape and its Out partner add up to 1, as 0.25 and 0.75 do for the quadratic
    // pair, since one is the other turned about the middle. InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125.
    const KeyPoint cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::sqrt(0.5f))},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        // The bounce lands on 1 at the end of its first arc and rebounds from there.
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.075f, 1.0f},
    };
    for (const KeyPoint& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

// The second half must be the first turned about (0.5, 0.5), so the values at t and 1 - t add up
// to 1: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
TEST(Ease, InOutShapesAreSymmetricAboutTheMiddle) {
    const Ease shapes[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                           Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce};
    for (Ease ease : shapes) {
        SCOPED_TRACE(std::string(EnumName(ease)));
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f})
            EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0f - t), 1.0f, 1e-5f) << "t " << t;
    }
}

TEST(Ease, PlainShapesNeverTurnBack) {
    // Back, elastic and bounce shapes are left out because they may turn back: OutBounce reaches 1
    // at 1/2.75 and is down to 0.765625 at 0.5.
    const Ease shapes[] = {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                           Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                           Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InExpo, Ease::OutExpo,
                           Ease::InOutExpo};
    for (Ease ease : shapes) {
        SCOPED_TRACE(std::string(EnumName(ease)));
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            float v = EaseValue(ease, static_cast<float>(i) / 100.0f);
            // Level steps are allowed; only a fall fails.
            EXPECT_GE(v, last) << "step " << i;
            last = v;
        }
    }
}

TEST(Ease, OvershootingShapesLeaveTheRange) {
    // Each starts at the opposite end of the range, so the samples decide the result.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, EaseValue(Ease::InBack, t));
        highest = std::max(highest, EaseValue(Ease::OutElastic, t));
    }
    // InBack at 0.5 is about -0.088, which is already below this bound.
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.2f);
}

}  // namespace
