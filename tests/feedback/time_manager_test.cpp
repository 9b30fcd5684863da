// The time manager's slow motion and short stop, on the engine's real clock.
#include "feedback/time_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "ui/ui_types.h"

namespace time_manager_test {

// Real seconds per frame; game time advances by this times the time scale.
constexpr double kDt = 0.02;

class TimeManagerTest : public EngineFixture {
protected:
    TimeManagerTest() {
        RegisterGameTypes();
        manager = GameObject::Create("Services")->AddComponent<TimeManager>();
        Frames(1, kDt);  // a frame behind us, as in play: its delta feeds an effect's first step
    }

    static void ExpectClock(float scale, float fixedStep) {
        EXPECT_FLOAT_EQ(Time::timeScale(), scale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), fixedStep);
    }

    TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, TheFixedStepFollowsTheTimeScale) {
    const struct {
        float scale;
        float fixedStep;
    } cases[] = {{0.5f, 0.01f}, {0.1f, 0.002f}, {2.0f, 0.04f}, {1.0f, 0.02f}};
    // The fixed step is the scale times the normal 0.02 s: half speed gives 0.01, double speed
    // 0.04.
    for (const auto& c : cases) {
        manager->SetTime(c.scale);
        ExpectClock(c.scale, c.fixedStep);
    }
    manager->SetTime(0.5f);
    manager->ResetTime();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, SlowMotionEasesBackOverItsDurationOfGameTimeAndEndsAtExactlyNormalSpeed) {
    const float from = 0.2f, duration = 0.5f;
    const double start = Time::time();
    // One 0.02 s step of the 0.5 s duration covers 0.04 of the curve, so the scale is already 0.2
    // + 0.8 x 0.04 = 0.232 when the call returns.
    manager->StartSlowMotionWithCurve(duration, from, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // The first step ran within the call, with the last frame's delta.
    EXPECT_NEAR(Time::timeScale(), from + (1.0f - from) * static_cast<float>(kDt) / duration, 1e-5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::timeScale() * 0.02f);

    float previous = Time::timeScale();
    double reachedOneAt = -1.0;
    // The scale grows by about 3 percent a frame (0.8 x 0.02 / 0.5), so it needs about 50 frames
    // to reach 1; the limit of 200 makes a slow motion that never ends fail instead of hang.
    for (int frame = 0; frame < 200 && reachedOneAt < 0.0; ++frame) {
        Frames(1, kDt);
        float scale = Time::timeScale();
        EXPECT_GE(scale, previous);
        EXPECT_LE(scale, 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), scale * 0.02f);
        previous = scale;
        if (scale >= 1.0f) reachedOneAt = Time::time();
    }
    ASSERT_GT(reachedOneAt, 0.0) << "the slow motion never ended";
    // Game time, not real time, drives the progress: about `duration` of slowed time went by
    // (give or take the frame of the call and the last one).
    EXPECT_NEAR(reachedOneAt - start, duration, 2.0 * kDt);
    Frames(1, kDt);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    Frames(5, kDt);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, ACurveOutsideZeroToOneIsClampedBetweenFromAndNormalSpeed) {
    const float from = 0.3f;
    // Unclamped, this curve would run the scale from 0.3 + 0.7 x -2 = -1.1 up to 0.3 + 0.7 x 3 =
    // 2.4.
    manager->StartSlowMotionWithCurve(0.3f, from, AnimationCurve::Linear(0.0f, -2.0f, 1.0f, 3.0f));
    float lowest = Time::timeScale(), highest = Time::timeScale();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, kDt);
        lowest = std::min(lowest, Time::timeScale());
        highest = std::max(highest, Time::timeScale());
    }
    EXPECT_FLOAT_EQ(lowest, from);
    EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST_F(TimeManagerTest, WithoutACurveTheAuthoredDefaultCurveIsUsed) {
    // A flat curve makes the result independent of progress: 0.2 + 0.8 x 0.5 = 0.6.
    manager->defaultCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
    manager->StartSlowMotionWithCurve(1.0f, 0.2f);
    ExpectClock(0.6f, 0.012f);
}

TEST_F(TimeManagerTest, AShortStopHoldsItsScaleForItsDurationOfGameTime) {
    manager->SmallStop(0.06f, 0.1f);
    ExpectClock(0.1f, 0.002f);
    // 0.06 s at a tenth of the speed: 0.6 s of real time, 30 frames.
    Frames(29, kDt);
    ExpectClock(0.1f, 0.002f);
    // 29 + 2 passes the worked-out 30 by one frame, so the exact frame on which the stop ends is
    // left open.
    Frames(2, kDt);
    ExpectClock(1.0f, 0.02f);
}

TEST_F(TimeManagerTest, AShortStopCutsARunningSlowMotionShort) {
    manager->StartSlowMotionWithCurve(1.0f, 0.2f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(5, kDt);
    manager->SmallStop(0.1f, 0.5f);
    ExpectClock(0.5f, 0.01f);
    // The slow motion no longer moves the scale: 0.1 s at half speed is 10 frames.
    Frames(9, kDt);
    ExpectClock(0.5f, 0.01f);
    Frames(2, kDt);
    ExpectClock(1.0f, 0.02f);
    Frames(60, kDt);
    ExpectClock(1.0f, 0.02f);
}

TEST_F(TimeManagerTest, ANewSlowMotionStartsOverFromItsOwnStart) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    manager->StartSlowMotionWithCurve(1.0f, 0.2f, linear);
    Frames(40, kDt);
    ASSERT_GT(Time::timeScale(), 0.4f);
    // The last frame's delta was about 0.02 x 0.4 = 0.008, so the restart puts the scale near
    // 0.206 and the next frame near 0.2097; if the first slow motion still ran, it would lift the
    // scale past 0.4 again.
    manager->StartSlowMotionWithCurve(1.0f, 0.2f, linear);
    EXPECT_LT(Time::timeScale(), 0.21f);
    Frames(1, kDt);
    EXPECT_LT(Time::timeScale(), 0.21f);
}

TEST_F(TimeManagerTest, SwitchingTheManagerOffLeavesTheScaleWhereItWas) {
    manager->SmallStop(0.05f, 0.25f);
    // The stop was due to end after 0.05 / 0.25 = 0.2 s, or 10 frames; with the object inactive
    // that end never comes, so whoever switches the manager off during an effect is left with the
    // slowed clock.
    manager->gameObject().SetActive(false);
    Frames(60, kDt);
    ExpectClock(0.25f, 0.005f);
}

TEST_F(TimeManagerTest, AuthoredEventsReachTheEffects) {
    const TypeInfo& type = manager->type();
    (*type.FindMethod("SmallStop"))(*manager, nlohmann::json::array({0.1, 0.5}));
    ExpectClock(0.5f, 0.01f);
    (*type.FindMethod("StartSlowMotionWithCurve"))(*manager, nlohmann::json::array({0.5, 0.3}));
    // The curve argument was left out of the JSON array, so the default curve applies; a scale
    // near 0.3 also shows that the stop at 0.5 no longer holds.
    EXPECT_LT(Time::timeScale(), 0.35f);
    (*type.FindMethod("ResetTime"))(*manager, nlohmann::json::array());
    ExpectClock(1.0f, 0.02f);
}

}  // namespace time_manager_test
