// Coroutines: when each wait resumes, and which routines stop with their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/core/hook_component.h"
#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace coroutine_test {

// Checks the timing and lifetime of coroutines by counting steps across frames run by hand. A
// routine runs at once up to its first wait, then the engine's scheduler resumes it in a frame
// when that wait is due. Results come back through references to locals of the test, which must
// outlive the routine, and WaitingCount shows whether ended routines have left the scheduler.
// Routines handed to StartRoutine belong to a component and stop with its object; the others run
// until they end, throw or are stopped.
enum class Kind { Frame, Seconds, RealSeconds, Milliseconds };

Routine WaitOnce(Kind kind, double amount, int64_t& resumedAt) {
    switch (kind) {
        case Kind::Frame: co_await NextFrame(); break;
        case Kind::Seconds: co_await WaitSeconds(amount); break;
        case Kind::RealSeconds: co_await WaitRealSeconds(amount); break;
        case Kind::Milliseconds: co_await WaitMilliseconds{static_cast<int64_t>(amount)}; break;
    }
    // Not reached until the wait is over, so the caller's -1 stands for a wait that hasn't ended.
    resumedAt = Time::frameCount();
}

// Counts its steps, one per frame, for as long as it is allowed to run.
Routine CountFrames(int& steps) {
    // The first step happens in the call itself and one more in each frame, so after n frames
    // steps is n + 1. The loop has no exit of its own: the routine has to be stopped.
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

class CoroutineTest : public EngineFixture {};

// Every case starts its wait inside the Update of frame 1 (before that frame's coroutine
// step) with frames of 0.25 s, and gives the frame it resumes on (-1: not within 20 frames).
struct WaitCase {
    const char* name;
    Kind kind;
    double amount;
    float timeScale;
    int64_t resumesOn;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class Waits : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

// With 0.25 s frames one second is 4 frames, so a wait begun in frame 1 ends in frame 5. At half
// speed a frame counts 0.125 s of scaled time, which makes 8 frames and frame 9, and at scale 0
// scaled time stands still. Real seconds and milliseconds ignore the scale. A wait of 0 seconds
// still gives up the current frame; a wait of 0 ms doesn't.
const WaitCase kWaitCases[] = {
    {"NextFrame", Kind::Frame, 0, 1.0f, 2},
    {"NextFrameWhilePaused", Kind::Frame, 0, 0.0f, 2},
    {"ZeroSeconds", Kind::Seconds, 0.0, 1.0f, 2},
    {"OneSecond", Kind::Seconds, 1.0, 1.0f, 5},
    {"OneSecondAtHalfSpeed", Kind::Seconds, 1.0, 0.5f, 9},
    {"OneSecondWhilePaused", Kind::Seconds, 1.0, 0.0f, -1},
    {"ZeroSecondsWhilePaused", Kind::Seconds, 0.0, 0.0f, 2},
    {"OneRealSecond", Kind::RealSeconds, 1.0, 1.0f, 5},
    {"OneRealSecondAtHalfSpeed", Kind::RealSeconds, 1.0, 0.5f, 5},
    {"OneRealSecondWhilePaused", Kind::RealSeconds, 1.0, 0.0f, 5},
    {"ZeroRealSeconds", Kind::RealSeconds, 0.0, 1.0f, 2},
    {"ZeroMillisecondsDoesNotSuspend", Kind::Milliseconds, 0, 1.0f, 1},
    {"OneMillisecond", Kind::Milliseconds, 1, 1.0f, 2},
    {"ThousandMilliseconds", Kind::Milliseconds, 1000, 1.0f, 5},
    {"ThousandMillisecondsWhilePaused", Kind::Milliseconds, 1000, 0.0f, 5},
    {"ThousandMillisecondsAtHalfSpeed", Kind::Milliseconds, 1000, 0.5f, 5},
};

TEST_P(Waits, ResumeOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int64_t resumedAt = -1;
    bool ranToEnd = false;
    auto* starter = GameObject::Create("starter")->AddComponent<HookComponent>();
    starter->update = [&](HookComponent&) {
        if (Time::frameCount() != 1) return;
        // The handle dies with this lambda while the routine goes on waiting: dropping a Routine
        // doesn't stop it.
        Routine r = WaitOnce(c.kind, c.amount, resumedAt);
        ranToEnd = r.Finished();
    };
    engine.Frame(0.25);
    EXPECT_EQ(ranToEnd, c.resumesOn == 1) << "only a wait of 0 ms may finish without suspending";
    // Together with the frame above this makes at most 20, and it ends early once the routine has
    // resumed.
    for (int i = 0; i < 19 && resumedAt < 0; ++i) engine.Frame(0.25);
    EXPECT_EQ(resumedAt, c.resumesOn);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Waits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoroutineTest, RoutineRunsAtOnceUpToItsFirstWait) {
    std::vector<std::string> steps;
    // A coroutine reaches a lambda's captures through the closure object, so this lambda must stay
    // alive until the routine ends; hence the named local.
    auto routine = [&]() -> Routine {
        steps.push_back("first");
        co_await NextFrame();
        steps.push_back("second");
    };
    Routine r = routine();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_FALSE(r.Finished());
    engine.Frame(0.02);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(r.Finished());
    EXPECT_EQ(engine.scheduler().WaitingCount(), 0u);
}

TEST_F(CoroutineTest, RoutinesDueTogetherResumeInTheOrderTheyBeganWaiting) {
    std::vector<int> order;
    auto tagged = [&order](int tag, double seconds) -> Routine {
        co_await WaitSeconds(seconds);
        order.push_back(tag);
    };
    tagged(1, 0.05);
    tagged(2, 0.0);
    tagged(3, 0.05);
    Frames(5);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));  // 2 is due on frame 1, 1 and 3 together later
}

TEST_F(CoroutineTest, StoppedRoutineNeverResumes) {
    int steps = 0;
    Routine r = CountFrames(steps);
    Frames(2);
    r.Stop();
    Frames(3);
    // One step in the call plus two frames give 3; the three frames after Stop add nothing.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(r.Finished());
}

// What stops a routine a component owns (StartRoutine), and what does not. The routine counts
// one step per frame; `steps` is its count four frames after the act (3 before it). A
// destroyed owner still exists, and its routine still runs, in the frame of Destroy.
struct OwnerCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and get the objects as
    // arguments.
    void (*act)(GameObject& parent, GameObject& object, HookComponent& owner);
    int steps;
};

void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

class OwnedRoutines : public CoroutineTest, public ::testing::WithParamInterface<OwnerCase> {};

// From 3 steps before the act, a routine that stops at once stays at 3, one whose owner is
// destroyed gets that frame's step and ends at 4, and one left alone reaches 3 + 4 = 7.
// Reactivating an object doesn't bring its routines back, and disabling a component doesn't stop
// them.
const OwnerCase kOwnerCases[] = {
    {"ObjectDeactivated", [](GameObject&, GameObject& o, HookComponent&) { o.SetActive(false); }, 3},
    {"ParentDeactivated", [](GameObject& p, GameObject&, HookComponent&) { p.SetActive(false); }, 3},
    {"DeactivatedAndReactivated",
     [](GameObject&, GameObject& o, HookComponent&) {
         o.SetActive(false);
         o.SetActive(true);
     },
     3},
    {"StopAllRoutines", [](GameObject&, GameObject&, HookComponent& c) { c.StopAllRoutines(); }, 3},
    {"ObjectDestroyed", [](GameObject&, GameObject& o, HookComponent&) { GameObject::Destroy(&o); }, 4},
    {"ParentDestroyed", [](GameObject& p, GameObject&, HookComponent&) { GameObject::Destroy(&p); }, 4},
    {"ComponentDestroyed", [](GameObject&, GameObject&, HookComponent& c) { GameObject::Destroy(&c); }, 4},
    {"ComponentDisabled", [](GameObject&, GameObject&, HookComponent& c) { c.SetEnabled(false); }, 7},
    {"SiblingDeactivated",
     [](GameObject& p, GameObject&, HookComponent&) { GameObject::Create("sibling", &p.transform())->SetActive(false); },
     7},
};

TEST_P(OwnedRoutines, StopWithTheirObject) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", &parent->transform());
    auto* owner = object->AddComponent<HookComponent>();
    int owned = 0, detached = 0;
    // The argument is evaluated first, so the routine has made its first step before the component
    // owns it.
    owner->StartRoutine(CountFrames(owned));
    CountFrames(detached);  // started by the same code, owned by nobody
    Frames(2);
    ASSERT_EQ(owned, 3);
    GetParam().act(*parent, *object, *owner);
    Frames(4);
    EXPECT_EQ(owned, GetParam().steps);
    EXPECT_EQ(detached, 7);
    // The detached routine is still waiting in each case; a second one is left just where the
    // owned routine survived.
    EXPECT_EQ(engine.scheduler().WaitingCount(), GetParam().steps == 7 ? 2u : 1u);
    EXPECT_EQ(CountLog(LogLevel::Exception) + CountLog(LogLevel::Error), 0) << JournalText();
}

INSTANTIATE_TEST_SUITE_P(Acts, OwnedRoutines, ::testing::ValuesIn(kOwnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoroutineTest, StartingOnAnInactiveObjectIsRefused) {
    GameObject* object = GameObject::Create("object");
    auto* owner = object->AddComponent<HookComponent>();
    object->SetActive(false);
    int steps = 0;
    Routine r = owner->StartRoutine(CountFrames(steps));
    Frames(3);
    EXPECT_EQ(steps, 1);  // the first step ran while the routine was made
    EXPECT_TRUE(r.Finished());
    EXPECT_EQ(CountLog(LogLevel::Error, {"object#HookComponent", "inactive"}), 1) << JournalText();
}

// Deactivating its own object from inside: the routine finishes that step and ends at its
// next co_await, with nothing logged.
TEST_F(CoroutineTest, RoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    GameObject* object = GameObject::Create("object");
    auto* owner = object->AddComponent<HookComponent>();
    std::vector<std::string> steps;
    auto body = [&steps](GameObject& self) -> Routine {
        // Takes the body past StartRoutine. Without this wait the object would be deactivated
        // while the argument is being evaluated, before the routine has an owner.
        co_await NextFrame();
        self.SetActive(false);
        steps.push_back("rest of the step");
        co_await NextFrame();
        steps.push_back("never");
    };
    Routine r = owner->StartRoutine(body(*object));
    Frames(1);
    EXPECT_TRUE(r.Finished());  // at that co_await, not on a later frame
    EXPECT_EQ(engine.scheduler().WaitingCount(), 0u);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"rest of the step"});
    EXPECT_EQ(engine.scheduler().WaitingCount(), 0u);
    EXPECT_EQ(CountLog(LogLevel::Exception) + CountLog(LogLevel::Error), 0) << JournalText();
}

TEST_F(CoroutineTest, TaskThatReadsADestroyedObjectLogsAndEnds) {
    GameObject* target = GameObject::Create("target");
    Ref<GameObject> ref = target;
    int reads = 0;
    auto task = [&reads](Ref<GameObject> t) -> Routine {
        for (;;) {
            // The object is looked up through t before the argument is evaluated, so once it is
            // gone the access throws before reads goes up.
            t->transform().SetLocalPosition(glm::vec3(float(reads++)));
            co_await NextFrame();
        }
    };
    Routine r = task(ref);
    Frames(2);
    GameObject::Destroy(target);
    Frames(4);
    // One read in the call, two in the frames before Destroy and one in the frame of Destroy make
    // 4.
    EXPECT_EQ(reads, 4);  // the frame of Destroy still reads the object
    EXPECT_TRUE(r.Finished());
    EXPECT_EQ(CountLog(LogLevel::Exception, {"task", "missing reference"}), 1) << JournalText();
    EXPECT_EQ(engine.scheduler().WaitingCount(), 0u);
}

TEST_F(CoroutineTest, ThrowingOwnedRoutineIsLoggedWithItsComponent) {
    auto* owner = GameObject::Create("owner")->AddComponent<HookComponent>();
    auto body = []() -> Routine {
        // Moves the throw into a frame, by which time the routine has an owner to be logged under;
        // without the wait it would be thrown before StartRoutine is entered.
        co_await NextFrame();
        throw std::runtime_error("broken step");
    };
    Routine r = owner->StartRoutine(body());
    auto* next = GameObject::Create("next")->AddComponent<HookComponent>();
    int lateUpdates = 0;
    next->lateUpdate = [&](HookComponent&) { ++lateUpdates; };
    Frames(2);
    EXPECT_TRUE(r.Finished());
    EXPECT_EQ(CountLog(LogLevel::Exception, {"owner#HookComponent routine", "broken step"}), 1) << JournalText();
    // Two late updates in two frames show that the throw cost the other component none of its
    // turns.
    EXPECT_EQ(lateUpdates, 2);
}

}  // namespace coroutine_test
