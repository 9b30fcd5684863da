// Manager<T>: finds the live instance or makes one, and the last creation step wins.
#include <gtest/gtest.h>

#include "flow/data_manager.h"
#include "flow/manager.h"
#include "platform/game_object.h"
#include "platform/type_registration.h"
#include "platform/core/engine_fixture.h"

namespace manager_test {

// Counts its creation steps and carries a non-zero default score, so a test can tell a properly
// constructed instance that awoke exactly once.
class ScoreKeeper : public Manager<ScoreKeeper> {
public:
    int score = 5;
    int awakes = 0;
    void Awake() override {
        // The override hides the base step, so it has to be called explicitly for Manager to take
        // part in creation.
        Manager::Awake();
        ++awakes;
    }
};

class ManagerTest : public EngineFixture {
protected:
    // Registered before a test body runs, under the name the tests expect on an object made by
    // Instance().
    ManagerTest() { TypeRegistry::Get().Component<ScoreKeeper, Component>("ScoreKeeper"); }
    ScoreKeeper* Make(const char* name) { return GameObject::Create(name)->AddComponent<ScoreKeeper>(); }
};

TEST_F(ManagerTest, NoneInTheSceneMakesAnObjectNamedAfterTheType) {
    GameObject::Create("unrelated");
    ScoreKeeper& made = ScoreKeeper::Instance();
    EXPECT_EQ(made.gameObject().name, "ScoreKeeper");
    EXPECT_EQ(made.score, 5);
    EXPECT_EQ(made.awakes, 1);
    EXPECT_TRUE(made.gameObject().activeInHierarchy());
    EXPECT_EQ(&ScoreKeeper::Instance(), &made);
    // The unrelated object and the one made instance: the second Instance() call added no further
    // object.
    EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(ManagerTest, LastCreationStepWins) {
    GameObject* later = GameObject::Create("later");
    later->SetActive(false);
    // Added to an inactive object, so its creation step is held back and both a and b go first.
    ScoreKeeper* deferred = later->AddComponent<ScoreKeeper>();
    ScoreKeeper* a = Make("a");
    ScoreKeeper* b = Make("b");
    EXPECT_EQ(&ScoreKeeper::Instance(), b);
    later->SetActive(true);  // its creation step runs now
    EXPECT_EQ(&ScoreKeeper::Instance(), deferred);
    EXPECT_NE(&ScoreKeeper::Instance(), a);
}

TEST_F(ManagerTest, DestroyedInstanceIsReplacedByAnotherLiveOneOrANewOne) {
    ScoreKeeper* a = Make("a");
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    // This one is inactive only through its parent, its own flag being untouched, so the search
    // has to look at the whole hierarchy.
    GameObject::Create("inactive", &sleeping->transform())->AddComponent<ScoreKeeper>();
    ScoreKeeper* b = Make("b");
    ASSERT_EQ(&ScoreKeeper::Instance(), b);

    GameObject::Destroy(&b->gameObject());
    EXPECT_EQ(&ScoreKeeper::Instance(), b);  // alive until the end of the frame
    Frames(1);
    // With b gone, the choice falls back to a, which awoke earlier and is still active.
    EXPECT_EQ(&ScoreKeeper::Instance(), a);

    GameObject::Destroy(&a->gameObject());
    Frames(1);
    ScoreKeeper& made = ScoreKeeper::Instance();  // the inactive one does not count
    EXPECT_EQ(made.gameObject().name, "ScoreKeeper");
    // A null parent shows that the new object is a root and not the child of "sleeping".
    EXPECT_EQ(made.gameObject().transform().parent(), nullptr);
}

TEST_F(ManagerTest, MadeServiceHasNoAuthoredData) {
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.gameObject().name, "DataManager");
    EXPECT_THROW(data.GameData(), MissingReference);
}

}  // namespace manager_test
