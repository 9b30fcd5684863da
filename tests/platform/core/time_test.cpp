// The engine's clocks: scaled and unscaled deltas, the clamp, and fixed steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/engine_fixture.h"
#include "platform/core/hook_component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace time_test {

// Drives the engine frame by frame with chosen durations and compares what a hooked component sees
// on the clocks with tables of expected values. The Time settings go in before the frames run,
// since the deltas depend on them. One table covers the per-frame deltas, the other how many fixed
// steps a run of frames yields.
class TimeTest : public EngineFixture {};

struct DeltaCase {
    const char* name;
    double dt;
    float timeScale;
    float maximumDelta;
    float delta;
    float unscaledDelta;
};

void PrintTo(const DeltaCase& c, std::ostream* out) { *out << c.name; }

class Deltas : public TimeTest, public ::testing::WithParamInterface<DeltaCase> {};

// The clamp comes before the scale. LongFrameClampedAtHalfSpeed: 1.0 is cut to 1/3, then halved to
// 1/6. OwnClamp: 0.5 is cut to 0.1, then doubled to 0.2, so a scaled delta may exceed the maximum.
const DeltaCase kDeltaCases[] = {
    {"Plain", 0.02, 1.0f, 1.0f / 3.0f, 0.02f, 0.02f},
    {"HalfSpeed", 0.02, 0.5f, 1.0f / 3.0f, 0.01f, 0.02f},
    {"Paused", 0.02, 0.0f, 1.0f / 3.0f, 0.0f, 0.02f},
    {"LongFrameClamped", 1.0, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f},
    {"LongFrameClampedAtHalfSpeed", 1.0, 0.5f, 1.0f / 3.0f, 1.0f / 6.0f, 1.0f / 3.0f},
    {"OwnClamp", 0.5, 2.0f, 0.1f, 0.2f, 0.1f},
    {"NegativeIsZero", -0.1, 1.0f, 1.0f / 3.0f, 0.0f, 0.0f},
};

TEST_P(Deltas, AreScaledAndClamped) {
    const DeltaCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Time::SetMaximumDeltaTime(c.maximumDelta);
    // Starting at -1 tells a hook that did not run from a true delta of 0, as in Paused.
    float seenDelta = -1.0f, seenUnscaled = -1.0f;
    auto* probe = GameObject::Create("probe")->AddComponent<HookComponent>();
    probe->update = [&](HookComponent&) {
        seenDelta = Time::deltaTime();
        seenUnscaled = Time::unscaledDeltaTime();
    };
    engine.Frame(c.dt);
    engine.Frame(c.dt);
    EXPECT_FLOAT_EQ(seenDelta, c.delta);
    EXPECT_FLOAT_EQ(seenUnscaled, c.unscaledDelta);
    EXPECT_NEAR(Time::time(), 2.0 * c.delta, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 2.0 * c.unscaledDelta, 1e-6);
    // A negative duration counts as 0 here, while a 1.0 frame counts in full although unscaledTime
    // takes only 1/3 of a second from it.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0 * std::max(0.0, c.dt), 1e-9);  // never clamped
    EXPECT_EQ(Time::frameCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, Deltas, ::testing::ValuesIn(kDeltaCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    double dt;
    float fixedStep;
    float timeScale;
    int frames;
    int steps;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class FixedSteps : public TimeTest, public ::testing::WithParamInterface<StepCase> {};

// Steps are the clamped, scaled total divided by the step: HalfSpeed gives 60 / 60 * 0.5 / 0.02 =
// 25. ClampedLongFrames relies on the default maximum of 1/3, so three frames give 1 second and 50
// steps, not 75.
const StepCase kStepCases[] = {
    {"SixtyHertzFramesFiftyHertzSteps", 1.0 / 60.0, 0.02f, 1.0f, 60, 50},
    {"OneStepPerFrame", 0.02, 0.02f, 1.0f, 50, 50},
    {"SeveralStepsPerFrame", 0.05, 0.02f, 1.0f, 20, 50},
    {"TwoFramesPerStep", 1.0 / 60.0, 1.0f / 30.0f, 1.0f, 60, 30},
    {"HalfSpeed", 1.0 / 60.0, 0.02f, 0.5f, 60, 25},
    {"Paused", 1.0 / 60.0, 0.02f, 0.0f, 60, 0},
    {"ClampedLongFrames", 0.5, 0.02f, 1.0f, 3, 50},
};

TEST_P(FixedSteps, FollowTheAccumulatedScaledTime) {
    const StepCase& c = GetParam();
    Time::SetFixedDeltaTime(c.fixedStep);
    Time::SetTimeScale(c.timeScale);
    int steps = 0;
    float deltaInStep = -1.0f;
    auto* probe = GameObject::Create("probe")->AddComponent<HookComponent>();
    probe->fixedUpdate = [&](HookComponent&) {
        ++steps;
        // Inside a step deltaTime is the fixed step, unscaled even at half speed.
        deltaInStep = Time::deltaTime();
    };
    engine.Frame(c.dt);  // the probe's first frame (Start) already steps
    for (int i = 1; i < c.frames; ++i) engine.Frame(c.dt);
    EXPECT_EQ(steps, c.steps);
    // Paused runs no step, which leaves deltaInStep at -1.
    if (c.steps > 0) {
        EXPECT_FLOAT_EQ(deltaInStep, c.fixedStep);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeTest, SettersRefuseNonsense) {
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_GT(Time::fixedDeltaTime(), 0.0f);  // a zero step would never leave the step loop
    Time::SetMaximumDeltaTime(-1.0f);
    EXPECT_GT(Time::maximumDeltaTime(), 0.0f);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST_F(TimeTest, DeltaOutsideAFixedStepIsTheFrameDelta) {
    float seen = -1.0f;
    auto* probe = GameObject::Create("probe")->AddComponent<HookComponent>();
    probe->fixedUpdate = [&](HookComponent&) { (void)Time::deltaTime(); };
    probe->lateUpdate = [&](HookComponent&) { seen = Time::deltaTime(); };
    engine.Frame(0.05);
    // Were the step's delta left in place after the steps, lateUpdate would see that instead of
    // 0.05.
    EXPECT_FLOAT_EQ(seen, 0.05f);
}

}  // namespace time_test
