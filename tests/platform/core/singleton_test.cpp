// Singleton<T>: the last creation step names the instance; without a live one, Instance() finds
// the first active T, then makes one (Manager) or fails (SceneSingleton).
#include <gtest/gtest.h>

#include "platform/core/engine_fixture.h"
#include "platform/core/missing_reference.h"
#include "platform/scene/game_object.h"
#include "platform/scene/singleton.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace singleton_test {

// Exercises two kinds of singleton through a component each: ScoreKeeper, which is made on demand,
// and Hud, whose absence is an error. An instance takes its place when its Awake runs, so the
// tests steer the outcome by the order in which objects are made, activated and destroyed.
// ScoreKeeper overrides Awake to count calls and must pass the call on to Singleton, or its
// creation would not name it as the instance.
class ScoreKeeper : public Manager<ScoreKeeper> {
public:
    int score = 5;
    int awakes = 0;
    void Awake() override {
        Singleton::Awake();
        ++awakes;
    }
};

class Hud : public SceneSingleton<Hud> {};

// The name given for Hud, TestHud, is the one the last test looks for in the logged exception.
const TestTypes kSingletonTestTypes([](TypeRegistry& r) {
    r.Component<ScoreKeeper, Component>("ScoreKeeper");
    r.Component<Hud, Component>("TestHud");
});

class SingletonTest : public EngineFixture {
protected:
    ScoreKeeper* Make(const char* name) { return GameObject::Create(name)->AddComponent<ScoreKeeper>(); }
};

TEST_F(SingletonTest, ManagerMissingMakesAnObjectNamedAfterTheType) {
    GameObject::Create("unrelated");
    ScoreKeeper& made = ScoreKeeper::Instance();
    EXPECT_EQ(made.gameObject().name, "ScoreKeeper");
    EXPECT_EQ(made.score, 5);
    EXPECT_EQ(made.awakes, 1);
    EXPECT_TRUE(made.gameObject().activeInHierarchy());
    EXPECT_EQ(&ScoreKeeper::Instance(), &made);
    // The two roots are the unrelated object and the one made; a second Instance() call that made
    // another would give three.
    EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(SingletonTest, SceneSingletonMissingIsAnErrorAndNothingIsMade) {
    EXPECT_FALSE(Hud::Exists());
    EXPECT_THROW(Hud::Instance(), MissingReference);
    GameObject* inactive = GameObject::Create("hud");
    inactive->SetActive(false);
    inactive->AddComponent<Hud>();
    EXPECT_THROW(Hud::Instance(), MissingReference);  // not yet created, so only a search could find it
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(SingletonTest, LastCreationStepWins) {
    GameObject* later = GameObject::Create("later");
    later->SetActive(false);
    // Added first, but to an inactive object, so its Awake waits until SetActive(true) below and
    // then comes last.
    ScoreKeeper* deferred = later->AddComponent<ScoreKeeper>();
    ScoreKeeper* a = Make("a");
    ScoreKeeper* b = Make("b");
    EXPECT_EQ(&ScoreKeeper::Instance(), b);
    later->SetActive(true);  // its creation step runs now
    EXPECT_EQ(&ScoreKeeper::Instance(), deferred);
    EXPECT_NE(&ScoreKeeper::Instance(), a);

    Hud* first = GameObject::Create("first")->AddComponent<Hud>();
    Hud* second = GameObject::Create("second")->AddComponent<Hud>();
    EXPECT_NE(&Hud::Instance(), first);
    EXPECT_EQ(&Hud::Instance(), second);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedByAnotherLiveOneOrANewOne) {
    ScoreKeeper* a = Make("a");
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    // This object is active itself but sits under an inactive parent, so it is not active in the
    // hierarchy.
    GameObject::Create("inactive", &sleeping->transform())->AddComponent<ScoreKeeper>();
    ScoreKeeper* b = Make("b");
    ASSERT_EQ(&ScoreKeeper::Instance(), b);

    GameObject::Destroy(&b->gameObject());
    EXPECT_EQ(&ScoreKeeper::Instance(), b);  // alive until the end of the frame
    Frames(1);
    EXPECT_EQ(&ScoreKeeper::Instance(), a);

    GameObject::Destroy(&a->gameObject());
    Frames(1);
    ScoreKeeper& made = ScoreKeeper::Instance();  // the inactive one does not count
    EXPECT_EQ(made.gameObject().name, "ScoreKeeper");
    // The sleeping one has a parent, so a null parent shows that a new object was made instead.
    EXPECT_EQ(made.gameObject().transform().parent(), nullptr);
}

TEST_F(SingletonTest, SceneSingletonKeepsItsInstanceUntilItIsDestroyed) {
    Hud* a = GameObject::Create("first")->AddComponent<Hud>();
    GameObject* second = GameObject::Create("second");
    second->SetActive(false);
    Hud* b = second->AddComponent<Hud>();
    EXPECT_EQ(&Hud::Instance(), a);
    a->gameObject().SetActive(false);
    EXPECT_EQ(&Hud::Instance(), a);  // deactivating does not drop it
    second->SetActive(true);
    // The Awake of b ran on activation and replaced a, though a was still alive.
    EXPECT_EQ(&Hud::Instance(), b);
    GameObject::Destroy(second);
    Frames(1);
    EXPECT_FALSE(Hud::Exists());  // the one left is inactive
}

// Asks for the Hud every frame.
class Caller : public Component {
public:
    void Update() override { (void)Hud::Instance(); }
};
const TestTypes kCallerType([](TypeRegistry& r) { r.Component<Caller, Component>("HudCaller"); });

TEST_F(SingletonTest, AbsenceInACallbackIsLoggedLikeAnyError) {
    auto* user = GameObject::Create("user")->AddComponent<Hud>();
    // Destroys the component, not its object, and takes effect at the end of the frame, hence the
    // frame before the caller is made.
    GameObject::Destroy(user);
    Frames(1);
    GameObject::Create("caller")->AddComponent<Caller>();
    Frames(1);
    EXPECT_EQ(CountLog(LogLevel::Exception, {"caller", "Update", "TestHud"}), 1) << JournalText();
}

}  // namespace singleton_test
