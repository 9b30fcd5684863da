// CallbackList: bound-method equality, the guarded call, and changes to the list during a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace callback_list_test {

// Shared by all the tests here, because the listeners have no link to the running test; the
// fixture's constructor empties it before each one.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Listener : public Component {
public:
    void Ping() { Calls().push_back(gameObject().name + ".Ping"); }
    void Pong() { Calls().push_back(gameObject().name + ".Pong"); }
    void Fail() { throw std::runtime_error("listener failed"); }
    void Take(int value) { Calls().push_back(gameObject().name + ".Take " + std::to_string(value)); }
};

// Constructed during static initialisation, before any test can create a Listener.
const TestTypes kListenerType([](TypeRegistry& r) { r.Component<Listener, Component>("CallbackListener"); });

// Not an engine object: nothing can tell whether it is alive.
struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

class CallbackListTest : public EngineFixture {
protected:
    CallbackListTest() { Calls().clear(); }
    Listener* Make(const char* name) { return GameObject::Create(name)->AddComponent<Listener>(); }
};

using Strings = std::vector<std::string>;

TEST_F(CallbackListTest, SameTargetAndMethodIsKeptOnce) {
    CallbackList<> list;
    Listener* a = Make("a");
    Listener* b = Make("b");
    list.Register(a, &Listener::Ping);
    list.Register(a, &Listener::Ping);
    list.Register(a, &Listener::Pong);  // same target, other method
    list.Register(b, &Listener::Ping);  // same method, other target
    list.Register(a, &Listener::Ping);
    // Five registrations leave three: a repeat counts only if both target and method match, and it
    // keeps its first position.
    EXPECT_EQ(list.Count(), 3u);
    list.Call();
    EXPECT_EQ(Calls(), (Strings{"a.Ping", "a.Pong", "b.Ping"}));

    list.Unregister(a, &Listener::Ping);
    // After Unregister the pair is new to the list, so it moves behind b.Ping instead of taking
    // its old place.
    list.Register(a, &Listener::Ping);  // goes to the end again
    Calls().clear();
    list.Call();
    EXPECT_EQ(Calls(), (Strings{"a.Pong", "b.Ping", "a.Ping"}));
}

TEST_F(CallbackListTest, FailingCallbackIsLoggedAndTheRestStillRun) {
    CallbackList<> list;
    Listener* a = Make("a");
    list.Register(a, &Listener::Ping);
    list.Register(a, &Listener::Fail);
    // An int is not a std::exception and carries no message, hence the "unknown error" expected
    // below.
    list.Register([] { throw 7; });
    list.Register(a, &Listener::Pong);
    list.Call();
    EXPECT_EQ(Calls(), (Strings{"a.Ping", "a.Pong"}));
    EXPECT_EQ(CountLog(LogLevel::Exception, {"listener failed"}), 1) << JournalText();
    EXPECT_EQ(CountLog(LogLevel::Exception, {"unknown error"}), 1) << JournalText();
}

TEST_F(CallbackListTest, CallbackRegisteredDuringTheCallIsReachedInTheSameCall) {
    CallbackList<> list;
    Listener* a = Make("a");
    bool added = false;
    list.Register([&] {
        Calls().push_back("adder");
        // The list grows while it is being walked, so the call has to look at the current end and
        // not at the length it started with.
        if (!added) list.Register(a, &Listener::Ping);
        added = true;
    });
    list.Call();
    EXPECT_EQ(Calls(), (Strings{"adder", "a.Ping"}));
}

TEST_F(CallbackListTest, UnregisterAllDuringTheCallEndsIt) {
    CallbackList<> list;
    Listener* a = Make("a");
    list.Register(a, &Listener::Ping);
    // This also removes the very callback that is running. Pong, registered behind it, must no
    // longer be reached.
    list.Register([&] { list.UnregisterAll(); });
    list.Register(a, &Listener::Pong);
    list.Call();
    EXPECT_EQ(Calls(), Strings{"a.Ping"});
    EXPECT_EQ(list.Count(), 0u);
    // Calling an empty list does nothing, so the record stays as it was.
    list.Call();
    EXPECT_EQ(Calls(), Strings{"a.Ping"});
}

TEST_F(CallbackListTest, DestroyedTargetIsLoggedAndSkipped) {
    CallbackList<> list;
    Listener* gone = Make("gone");
    Listener* stays = Make("stays");
    list.Register(gone, &Listener::Ping);
    list.Register(stays, &Listener::Ping);
    GameObject::Destroy(&gone->gameObject());
    // Destroy takes effect at the end of the frame, so this first call still reaches both. After
    // Frames(1) the second call logs the lost target and goes on to `stays`, which gives the three
    // entries below.
    list.Call();  // still there until the end of the frame
    Frames(1);
    list.Call();
    EXPECT_EQ(Calls(), (Strings{"gone.Ping", "stays.Ping", "stays.Ping"}));
    EXPECT_EQ(CountLog(LogLevel::Exception, {"destroyed"}), 1) << JournalText();
}

TEST_F(CallbackListTest, OneArgumentListPassesItsArgument) {
    CallbackList<int> list;
    Listener* a = Make("a");
    int sum = 0;
    list.Register(a, &Listener::Take);
    // A repeat is dropped in lists with an argument too: Take runs once per call. The lambda sums
    // 5 and -2 to 3.
    list.Register(a, &Listener::Take);
    list.Register([&sum](int v) { sum += v; });
    list.Call(5);
    list.Call(-2);
    EXPECT_EQ(Calls(), (Strings{"a.Take 5", "a.Take -2"}));
    EXPECT_EQ(sum, 3);
}

TEST_F(CallbackListTest, PlainObjectsAreBoundToo) {
    CallbackList<> list;
    // Both start with equal contents, so they can be told apart only by address: the second &p is
    // a repeat, &q is not.
    Plain p, q;
    list.Register(&p, &Plain::Hit);
    list.Register(&p, &Plain::Hit);
    list.Register(&q, &Plain::Hit);
    list.Call();
    EXPECT_EQ(p.hits, 1);
    EXPECT_EQ(q.hits, 1);
}

}  // namespace callback_list_test
