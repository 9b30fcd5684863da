// The order in which the engine calls component hooks, and what Destroy and Ref promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/core/hook_component.h"
#include "platform/core/missing_reference.h"
#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace lifecycle_test {

// The static vector is built on the first call and then shared by every test in the process. It is
// returned by reference so that a test can clear it or append its own marker lines between the
// hook lines.
std::vector<std::string>& Trace() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "object.Hook@frame" for every hook, so a test reads the whole order at once.
class Probe : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

protected:
    // The stamp is the frame counter at the moment of the call. A hook that fires between frames
    // carries the number of the last frame run, so creation after Frames(1) gives "a.Awake@1" and
    // creation before any frame gives "@0".
    void Note(const char* hook) {
        Trace().push_back(gameObject().name + "." + hook + "@" + std::to_string(Time::frameCount()));
    }
};

// Three types that differ only in execution order.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};

// The number is the execution order and lower runs first: -10 comes before Probe, which gives
// none, and 10 comes after it.
const TestTypes kLifecycleTestTypes([](TypeRegistry& r) {
    r.Component<Probe, Component>("LifecycleProbe");
    r.Component<EarlyProbe, Probe>("LifecycleEarlyProbe", -10);
    r.Component<LateProbe, Probe>("LifecycleLateProbe", 10);
});

class LifecycleTest : public EngineFixture {
protected:
    // The trace outlives a single test, so lines left by the previous one, its teardown included,
    // must go before this one records anything.
    LifecycleTest() { Trace().clear(); }

    // The trace lines that start with `prefix`.
    static std::vector<std::string> Of(const std::string& prefix) {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start of the line, which makes it a
        // starts-with test. Callers include the dot or the hook name, as in "o.Start", to keep out
        // other objects.
        for (const auto& line : Trace())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // The text may match anywhere in the line, not just at its end: ".Update@1" would also pick up
    // frame 10, so the tests that use this stay below that. The leading dot keeps ".Update" from
    // matching ".LateUpdate".
    static std::vector<std::string> Hooks(const std::string& suffix) {
        std::vector<std::string> out;
        for (const auto& line : Trace())
            if (line.find(suffix) != std::string::npos) out.push_back(line);
        return out;
    }
    static bool Has(const std::string& line) {
        return std::find(Trace().begin(), Trace().end(), line) != Trace().end();
    }
    // A missing line is recorded as a failure here and yields the trace's size, one past the last
    // index. The caller's EXPECT_LT may then still hold, but the test has already failed.
    static size_t IndexOf(const std::string& line) {
        auto it = std::find(Trace().begin(), Trace().end(), line);
        EXPECT_NE(it, Trace().end()) << line << " missing";
        return static_cast<size_t>(it - Trace().begin());
    }
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceAndStartsOnTheNextFrame) {
    Frames(1);
    GameObject::Create("a")->AddComponent<Probe>();
    EXPECT_EQ(Trace(), (Strings{"a.Awake@1", "a.OnEnable@1"}));

    Frames(2);
    // Creation happened after frame 1, so the first two lines keep that stamp. Frames(2) then runs
    // frames 2 and 3: Start comes once, ahead of the first FixedUpdate, and the other three hooks
    // repeat in each frame.
    EXPECT_EQ(Of("a."), (Strings{"a.Awake@1", "a.OnEnable@1", "a.Start@2", "a.FixedUpdate@2", "a.Update@2",
                                 "a.LateUpdate@2", "a.FixedUpdate@3", "a.Update@3", "a.LateUpdate@3"}));
}

TEST_F(LifecycleTest, CoroutinesResumeBetweenUpdateAndLateUpdate) {
    GameObject* o = GameObject::Create("a");
    o->AddComponent<Probe>();
    auto* hooks = o->AddComponent<HookComponent>();
    hooks->start = [](HookComponent& self) {
        // The lambda is a temporary that is gone when the routine resumes on the next frame, so it
        // must capture nothing: captures live in the lambda object, not in the coroutine's own
        // frame.
        self.StartRoutine([]() -> Routine {
            co_await NextFrame();
            Trace().push_back("routine@" + std::to_string(Time::frameCount()));
        }());
    };
    Frames(2);
    EXPECT_LT(IndexOf("a.Update@2"), IndexOf("routine@2"));
    EXPECT_LT(IndexOf("routine@2"), IndexOf("a.LateUpdate@2"));
}

// A component added inside a callback or a routine step gets its creation step at once and its
// Start on the next frame, never in the pass that made it.
struct SpawnCase {
    const char* hook;
    // A plain function pointer, so the lambdas in the table cannot capture. Each one only stores
    // the given hook in the slot under test.
    void (*install)(HookComponent& spawner, HookComponent::Hook spawn);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpawnCase. It makes a failing case print its hook name instead of raw bytes.
void PrintTo(const SpawnCase& c, std::ostream* out) { *out << c.hook; }

class SpawnInsideCallback : public LifecycleTest, public ::testing::WithParamInterface<SpawnCase> {};

const SpawnCase kSpawnCases[] = {
    {"Start", [](HookComponent& s, HookComponent::Hook spawn) { s.start = spawn; }},
    {"FixedUpdate", [](HookComponent& s, HookComponent::Hook spawn) { s.fixedUpdate = spawn; }},
    {"Update", [](HookComponent& s, HookComponent::Hook spawn) { s.update = spawn; }},
    {"LateUpdate", [](HookComponent& s, HookComponent::Hook spawn) { s.lateUpdate = spawn; }},
    {"routine", [](HookComponent& s, HookComponent::Hook spawn) {
         s.start = [spawn](HookComponent& self) {
             // The component and the hook go in as parameters because a coroutine copies its
             // parameters into its frame, while captures would die with this temporary lambda. The
             // owner is copied only as a reference, so the spawner must outlive the wait.
             self.StartRoutine([](HookComponent& owner, HookComponent::Hook run) -> Routine {
                 co_await NextFrame();
                 run(owner);
             }(self, spawn));
         };
     }},
};

TEST_P(SpawnInsideCallback, StartsOnTheNextFrameOnly) {
    Frames(1);
    auto* spawner = GameObject::Create("spawner")->AddComponent<HookComponent>();
    int spawned = 0;
    HookComponent::Hook spawn = [&spawned](HookComponent& self) {
        // FixedUpdate, Update and LateUpdate fire again in each frame, and only the first call may
        // create a child. The counter still rises on later calls, so the check that it equals 1
        // has to come before the last Frames(1).
        if (spawned++ > 0) return;
        GameObject::Create("child", &self.transform())->AddComponent<Probe>();
    };
    // The spawner starts on frame 2; the routine case spawns one frame later (its first wait).
    int made = std::string(GetParam().hook) == "routine" ? 3 : 2;
    GetParam().install(*spawner, spawn);
    // One frame has already run, so made - 1 more end exactly on the spawning frame: 1 + 1 = 2 for
    // the hooks, 1 + 2 = 3 for the routine.
    Frames(made - 1);
    ASSERT_EQ(spawned, 1);
    std::string at = "@" + std::to_string(made), next = "@" + std::to_string(made + 1);
    EXPECT_TRUE(Has("child.Awake" + at));
    EXPECT_TRUE(Has("child.OnEnable" + at));
    EXPECT_FALSE(Has("child.Start" + at)) << GetParam().hook;
    // This matters most when the spawn happens in FixedUpdate: the Update and LateUpdate passes of
    // that frame are still to come, yet they must not reach a component that has not started.
    EXPECT_FALSE(Has("child.Update" + at));
    EXPECT_FALSE(Has("child.LateUpdate" + at));
    Frames(1);
    EXPECT_TRUE(Has("child.Start" + next));
    EXPECT_LT(IndexOf("child.Start" + next), IndexOf("child.Update" + next));
}

INSTANTIATE_TEST_SUITE_P(Hooks, SpawnInsideCallback, ::testing::ValuesIn(kSpawnCases));

TEST_F(LifecycleTest, InactiveObjectAwakesOnItsFirstActivation) {
    // Two ways to be inactive are covered: child is active itself but sits under an inactive
    // parent, while self is switched off directly. Neither may get a creation step while the three
    // frames run.
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>();
    GameObject* self = GameObject::Create("self");
    self->SetActive(false);
    self->AddComponent<Probe>();
    Frames(3);
    // The streamed text is evaluated only when the check fails, which means the trace has at least
    // one line, so front() is not called on an empty vector.
    EXPECT_TRUE(Trace().empty()) << Trace().front();
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    self->SetActive(true);
    // Both hooks run inside the SetActive call, not on the next frame: the stamp is still 3 and
    // the lines follow the order of the two calls.
    EXPECT_EQ(Trace(), (Strings{"child.Awake@3", "child.OnEnable@3", "self.Awake@3", "self.OnEnable@3"}));
    Frames(1);
    EXPECT_TRUE(Has("child.Start@4"));
    EXPECT_TRUE(Has("self.Start@4"));

    // Later activations only enable and disable: no second creation step, no second Start.
    Trace().clear();
    parent->SetActive(false);
    Frames(1);
    parent->SetActive(true);
    Frames(1);
    // The object is switched off after frame 4 and on after frame 5, so frame 5 itself leaves no
    // line, and the hooks return on frame 6 without Awake or Start.
    EXPECT_EQ(Of("child."), (Strings{"child.OnDisable@4", "child.OnEnable@5", "child.FixedUpdate@6",
                                     "child.Update@6", "child.LateUpdate@6"}));
}

TEST_F(LifecycleTest, StartWaitsForAnInactiveObjectAndADisabledComponent) {
    Frames(1);
    GameObject* o = GameObject::Create("o");
    auto* probe = o->AddComponent<Probe>();
    // Awake and OnEnable have already run by now, but Start is still pending, so disabling here
    // tests that a pending Start is held back and not lost.
    probe->SetEnabled(false);
    Frames(2);
    EXPECT_FALSE(Has("o.Start@2"));
    EXPECT_FALSE(Has("o.Update@2"));
    probe->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(Has("o.Start@4"));
    // The prefix has no frame number, so this also rules out a Start on frame 3, which the checks
    // above leave open.
    EXPECT_EQ(Of("o.Start").size(), 1u);
}

TEST_F(LifecycleTest, UpdateRunsByExecutionOrderThenCreationOrder) {
    GameObject::Create("d1")->AddComponent<Probe>();
    GameObject::Create("late")->AddComponent<LateProbe>();
    GameObject::Create("early1")->AddComponent<EarlyProbe>();
    GameObject::Create("d2")->AddComponent<Probe>();
    Frames(1);
    // The objects were made in the order d1, late, early1, d2. Sorting by order number moves
    // early1 to the front and late to the end, and the tie between d1 and d2 falls to the one made
    // first.
    EXPECT_EQ(Hooks(".Start@1"), (Strings{"early1.Start@1", "d1.Start@1", "d2.Start@1", "late.Start@1"}));
    EXPECT_EQ(Hooks(".Update@1"), (Strings{"early1.Update@1", "d1.Update@1", "d2.Update@1", "late.Update@1"}));
    EXPECT_EQ(Hooks(".LateUpdate@1"),
              (Strings{"early1.LateUpdate@1", "d1.LateUpdate@1", "d2.LateUpdate@1", "late.LateUpdate@1"}));

    // Components made later join the running lists in the same order.
    GameObject::Create("d3")->AddComponent<Probe>();
    GameObject::Create("early2")->AddComponent<EarlyProbe>();
    Frames(1);
    // Only the new components start, and they are sorted too: early2 was made after d3 but starts
    // before it. In the Update list it goes behind early1, its elder with the same number.
    EXPECT_EQ(Hooks(".Start@2"), (Strings{"early2.Start@2", "d3.Start@2"}));
    EXPECT_EQ(Hooks(".Update@2"), (Strings{"early1.Update@2", "early2.Update@2", "d1.Update@2", "d2.Update@2",
                                           "d3.Update@2", "late.Update@2"}));
    EXPECT_EQ(Hooks(".FixedUpdate@2"),
              (Strings{"early1.FixedUpdate@2", "early2.FixedUpdate@2", "d1.FixedUpdate@2", "d2.FixedUpdate@2",
                       "d3.FixedUpdate@2", "late.FixedUpdate@2"}));
}

// A sleeping component misses its frame hooks until its time is up or it is woken, and then
// takes its old place in the order; waking it inside a frame lets its later hooks run then.
TEST_F(LifecycleTest, SleepersMissTheirHooksAndWakeIntoTheirPlace) {
    GameObject::Create("d1")->AddComponent<Probe>();
    Probe* timed = GameObject::Create("timed")->AddComponent<Probe>();
    Probe* held = GameObject::Create("held")->AddComponent<EarlyProbe>();
    GameObject::Create("late")->AddComponent<LateProbe>();
    Frames(1);
    // Counted from the end of frame 1, frames 2, 3 and 4 bring the clock to 0.02, 0.04 and 0.06 s,
    // so 0.05 s is first passed on frame 4. held sleeps without a time and stays out until Wake is
    // called.
    timed->Sleep(0.05);  // game time; frames are 0.02 s
    held->Sleep();
    Frames(2);
    EXPECT_EQ(Hooks(".Update@3"), (Strings{"d1.Update@3", "late.Update@3"}));
    EXPECT_EQ(Hooks(".FixedUpdate@3"), (Strings{"d1.FixedUpdate@3", "late.FixedUpdate@3"}));
    Frames(1);
    EXPECT_EQ(Hooks(".Update@4"), (Strings{"d1.Update@4", "timed.Update@4", "late.Update@4"})) << "the time is up";

    // Asleep again, then woken (twice, with a sleep between) by a later component's Update: its
    // LateUpdate still runs in that frame, once, and from the next frame on it is back in front.
    held->Sleep();
    Frames(1);
    HookComponent* waker = GameObject::Create("waker")->AddComponent<HookComponent>();
    // The calls end with held awake, and it must be listed once however often it was woken: a
    // second entry would show up as a repeated held.LateUpdate@6. The waker was made after frame
    // 5, so this first runs on frame 6, when held's turn in Update has passed.
    waker->update = [held](HookComponent&) {
        held->Wake();
        held->Sleep();
        held->Wake();
    };
    Frames(1);
    EXPECT_EQ(Hooks(".Update@6"), (Strings{"d1.Update@6", "timed.Update@6", "late.Update@6"})) << "woken after its turn";
    EXPECT_EQ(Hooks(".LateUpdate@6"), (Strings{"held.LateUpdate@6", "d1.LateUpdate@6", "timed.LateUpdate@6", "late.LateUpdate@6"}));
    // With the hook cleared, frame 7 shows where held stands without another sleep and wake during
    // the pass.
    waker->update = nullptr;
    Frames(1);
    EXPECT_EQ(Hooks(".Update@7"), (Strings{"held.Update@7", "d1.Update@7", "timed.Update@7", "late.Update@7"}));
}

// A component switched off leaves the frame lists; switched on again it is back in its old
// place, within the same pass when its turn there is still ahead, else from the next pass on.
TEST_F(LifecycleTest, SwitchedOffComponentsComeBackIntoTheirPlace) {
    bool switchOn = false;
    GameObject* hidden = nullptr;
    Probe* disabled = nullptr;
    // Captured by reference because hidden and disabled are still null here and are assigned
    // further down. The flag makes the switch happen once, at the first call after a test step
    // sets it.
    auto turnOn = [&](HookComponent&) {
        if (!switchOn) return;
        switchOn = false;
        hidden->SetActive(true);
        disabled->SetEnabled(true);
    };
    // The creation order sets the turns within a pass: before, hidden, disabled, after, d1. One
    // hook component therefore acts ahead of the two switched ones and the other behind them.
    HookComponent* before = GameObject::Create("before")->AddComponent<HookComponent>();
    before->update = turnOn;
    hidden = GameObject::Create("hidden");
    hidden->AddComponent<Probe>();
    disabled = GameObject::Create("disabled")->AddComponent<Probe>();
    HookComponent* after = GameObject::Create("after")->AddComponent<HookComponent>();
    GameObject::Create("d1")->AddComponent<Probe>();
    Frames(1);
    hidden->SetActive(false);
    disabled->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Hooks(".Update@3"), (Strings{"d1.Update@3"}));

    switchOn = true;  // by the first component of the pass
    Frames(1);
    EXPECT_EQ(Hooks(".Update@4"), (Strings{"hidden.Update@4", "disabled.Update@4", "d1.Update@4"}));

    hidden->SetActive(false);
    disabled->SetEnabled(false);
    Frames(1);
    // The hook must move, not be copied to both: if before kept it, it would take the flag first
    // and switch the two on ahead of their turn again.
    before->update = nullptr;
    after->update = turnOn;
    switchOn = true;  // by a component after their turn
    Frames(1);
    EXPECT_EQ(Hooks(".Update@6"), (Strings{"d1.Update@6"}));
    // They were switched on during the Update pass, too late for their turn there, but the
    // LateUpdate pass of the same frame had not begun, so it includes them in their old places.
    EXPECT_EQ(Hooks(".LateUpdate@6"), (Strings{"hidden.LateUpdate@6", "disabled.LateUpdate@6", "d1.LateUpdate@6"}));
    Frames(1);
    EXPECT_EQ(Hooks(".Update@7"), (Strings{"hidden.Update@7", "disabled.Update@7", "d1.Update@7"}));
}

// A component destroyed in its sleep leaves nothing behind that could wake it.
TEST_F(LifecycleTest, ASleeperCanBeDestroyed) {
    Probe* gone = GameObject::Create("gone")->AddComponent<Probe>();
    GameObject::Create("kept")->AddComponent<Probe>();
    Frames(1);
    // The time is shorter than one 0.02 s frame, so the wake falls due during the frames below,
    // after Destroy has been called. Any Update past frame 1 would mean the sleeper was put back.
    gone->Sleep(0.01);
    GameObject::Destroy(&gone->gameObject());
    Frames(3);
    EXPECT_EQ(Of("gone.Update"), Strings{"gone.Update@1"});
    EXPECT_EQ(Of("kept.Update"), (Strings{"kept.Update@1", "kept.Update@2", "kept.Update@3", "kept.Update@4"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>();
    GameObject* child = GameObject::Create("child", &victim->transform());
    child->AddComponent<Probe>();
    Ref<GameObject> victimRef = victim;
    Ref<Probe> childProbe = child->GetComponent<Probe>();

    auto* killer = GameObject::Create("killer")->AddComponent<HookComponent>();
    killer->update = [&](HookComponent&) {
        // The hook also runs on frame 1, so the check keeps the destruction to the second frame,
        // after the victim has had one full frame.
        if (Time::frameCount() == 2) GameObject::Destroy(victim);
    };
    auto* observer = GameObject::Create("observer")->AddComponent<HookComponent>();
    observer->lateUpdate = [&](HookComponent&) {
        if (Time::frameCount() != 2) return;
        // LateUpdate comes after the kill in Update but before the end of the frame. In between,
        // the object reports destroyed() while its Ref still reads as present, and the raw pointer
        // can still be used.
        Trace().push_back(std::string("observer sees victim: ") + (victimRef ? "yes" : "no") +
                          (victim->destroyed() ? ", destroyed" : ""));
    };
    Frames(2);

    EXPECT_LT(IndexOf("observer sees victim: yes, destroyed"), IndexOf("victim.OnDisable@2"));
    EXPECT_LT(IndexOf("victim.OnDisable@2"), IndexOf("victim.OnDestroy@2"));
    EXPECT_TRUE(Has("child.OnDestroy@2"));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childProbe);
    EXPECT_THROW(victimRef.Get(), MissingReference);
    // The component no longer exists, so the exception has to come from the Ref's arrow operator,
    // before any member is reached. TryGet is the way to ask without an exception.
    EXPECT_THROW((void)childProbe->gameObject(), MissingReference);
    EXPECT_EQ(childProbe.TryGet(), nullptr);
    EXPECT_EQ(GameObject::FindByPath("victim"), nullptr);

    Trace().clear();
    Frames(1);
    EXPECT_TRUE(Of("victim.").empty());
    EXPECT_TRUE(Of("child.").empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* o = GameObject::Create("o");
    auto* probe = o->AddComponent<Probe>();
    auto* other = o->AddComponent<HookComponent>();
    Ref<Probe> ref = probe;
    Frames(1);
    GameObject::Destroy(probe);
    EXPECT_TRUE(ref);  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Has("o.OnDestroy@2"));
    // The component exists until the end of frame 2, yet it gets no Update there: a pending
    // destruction already takes it out of the frame passes.
    EXPECT_FALSE(Has("o.Update@2"));
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o->GetComponent<HookComponent>(), other);
    EXPECT_EQ(GameObject::FindByPath("o"), o);
}

TEST_F(LifecycleTest, EmptyAndDeadRefsReadAsAbsent) {
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty.Get(), MissingReference);
    EXPECT_THROW((void)empty->name, MissingReference);

    GameObject* o = GameObject::Create("o");
    Ref<GameObject> ref = o;
    Ref<Transform> transform = &o->transform();
    EXPECT_TRUE(ref == o);
    GameObject::Destroy(o);
    Frames(1);
    EXPECT_FALSE(transform);
    // A Ref whose target has died equals one that was never set, although only the first ever
    // pointed at an object.
    EXPECT_TRUE(ref == empty);  // both absent
}

// A child made under an object in the frame of its destruction goes with it: nothing of it is
// left in the frame lists.
TEST_F(LifecycleTest, ChildrenMadeAfterDestroyGoWithTheirParent) {
    GameObject* parent = GameObject::Create("parent");
    Frames(1);
    GameObject::Destroy(parent);
    // The parent is still there until the end of frame 2, so it can take a child. This child did
    // not exist when Destroy was called, so a list of children taken only at that call would miss
    // it.
    GameObject* late = GameObject::Create("late", &parent->transform());
    late->AddComponent<Probe>();
    Ref<Probe> ref = late->GetComponent<Probe>();
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Has("late.OnDestroy@2"));
    Trace().clear();
    Frames(2);  // would touch freed components if any list kept them
    EXPECT_TRUE(Trace().empty());
}

// Each throwing hook is logged once, naming the object, the component type and the hook,
// and the frame goes on: the next component still gets the same hook.
struct ThrowCase {
    // The name does more than label the case: the test also expects it in the log entry and uses
    // it to find the Probe's line in the trace.
    const char* hook;
    void (*install)(HookComponent& c, HookComponent::Hook h);
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.hook; }

class ErrorGuard : public LifecycleTest, public ::testing::WithParamInterface<ThrowCase> {};

const ThrowCase kThrowCases[] = {
    {"Awake", [](HookComponent& c, HookComponent::Hook h) { c.awake = h; }},
    {"OnEnable", [](HookComponent& c, HookComponent::Hook h) { c.onEnable = h; }},
    {"Start", [](HookComponent& c, HookComponent::Hook h) { c.start = h; }},
    {"FixedUpdate", [](HookComponent& c, HookComponent::Hook h) { c.fixedUpdate = h; }},
    {"Update", [](HookComponent& c, HookComponent::Hook h) { c.update = h; }},
    {"LateUpdate", [](HookComponent& c, HookComponent::Hook h) { c.lateUpdate = h; }},
    {"OnDisable", [](HookComponent& c, HookComponent::Hook h) { c.onDisable = h; }},
    {"OnDestroy", [](HookComponent& c, HookComponent::Hook h) { c.onDestroy = h; }},
};

TEST_P(ErrorGuard, ThrowingHookIsLoggedAndTheNextComponentStillRuns) {
    GameObject* root = GameObject::Create("root");
    GameObject* o = GameObject::Create("thrower", &root->transform());
    o->SetActive(false);  // so the hooks are in place before the creation step
    auto* thrower = o->AddComponent<HookComponent>();
    int calls = 0;
    GetParam().install(*thrower, [&calls](HookComponent&) {
        // Only the first call throws. Most hooks run several times in this test, and a throw on
        // each call would break the exact count of one log entry.
        if (calls++ == 0) throw std::runtime_error("boom");
    });
    o->AddComponent<Probe>();
    GameObject::Create("bystander")->AddComponent<Probe>();
    o->SetActive(true);
    Frames(2);
    // Switching off and on calls OnDisable and a second OnEnable, and destroying the root brings
    // OnDestroy. With creation and the two frames before, each hook in the table has been called
    // by the end.
    o->SetActive(false);
    o->SetActive(true);
    GameObject::Destroy(root);
    Frames(1);

    std::string hook = GetParam().hook;
    // The first count has no text filter, so it fails on any other exception in the log. The
    // second shows that the single entry carries the path, type, hook and message together.
    EXPECT_EQ(CountLog(LogLevel::Exception), 1) << JournalText();
    EXPECT_EQ(CountLog(LogLevel::Exception, {"root/thrower", "HookComponent", hook, "boom"}), 1) << JournalText();
    // The Probe was added to the same object after the thrower, so it is the next in line for the
    // hook. The trace uses the object's name alone, the log its path from the root.
    EXPECT_TRUE(!Of("thrower." + hook).empty()) << "the component after the thrower missed " << hook;
    EXPECT_TRUE(Has("bystander.Update@3"));
}

INSTANTIATE_TEST_SUITE_P(Hooks, ErrorGuard, ::testing::ValuesIn(kThrowCases));

TEST_F(LifecycleTest, MissingReferenceAndForeignErrorsAreCaughtToo) {
    auto* a = GameObject::Create("a")->AddComponent<HookComponent>();
    Ref<GameObject> nothing;
    a->update = [&](HookComponent&) { (void)nothing->name; };
    auto* b = GameObject::Create("b")->AddComponent<HookComponent>();
    // An int is not a std::exception and has no message to read, so the log is expected to say
    // "unknown error" in its place.
    b->update = [](HookComponent&) { throw 42; };
    GameObject::Create("c")->AddComponent<Probe>();
    Frames(1);
    EXPECT_EQ(CountLog(LogLevel::Exception, {"a#HookComponent Update", "missing reference"}), 1) << JournalText();
    EXPECT_EQ(CountLog(LogLevel::Exception, {"b#HookComponent Update", "unknown error"}), 1) << JournalText();
    // c was made after a and b, so its Update comes behind both throws in the same pass.
    EXPECT_TRUE(Has("c.Update@1"));
}

}  // namespace lifecycle_test
