// SceneSingleton<T>: finds the scene's one object of T, caches it, and never makes one.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/missing_reference.h"
#include "platform/scene_singleton.h"
#include "platform/type_registration.h"
#include "platform/core/engine_fixture.h"

namespace scene_singleton_test {

// Checks how the lookup of a scene-wide component behaves when the component is absent, inactive,
// cached or destroyed. The fixture registers the empty Hud type as "TestHud", the name the logged
// error must carry. Tests that destroy an object step one frame before looking again, because
// destruction takes effect only at the end of a frame.
class Hud : public SceneSingleton<Hud> {};

class SceneSingletonTest : public EngineFixture {
protected:
    SceneSingletonTest() { TypeRegistry::Get().Component<Hud, Component>("TestHud"); }
};

TEST_F(SceneSingletonTest, NoneInTheSceneIsAnErrorAndNothingIsMade) {
    EXPECT_FALSE(Hud::Exists());
    EXPECT_THROW(Hud::Instance(), MissingReference);
    GameObject* inactive = GameObject::Create("hud");
    inactive->AddComponent<Hud>();
    inactive->SetActive(false);
    EXPECT_THROW(Hud::Instance(), MissingReference);  // only active objects count
    // The one root is the inactive "hud" made above, so the failed lookups added no object.
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(SceneSingletonTest, FindsTheFirstAndKeepsItUntilItIsDestroyed) {
    GameObject::Create("empty");
    GameObject* first = GameObject::Create("first");
    Hud* a = first->AddComponent<Hud>();
    Hud* b = GameObject::Create("second")->AddComponent<Hud>();
    EXPECT_EQ(&Hud::Instance(), a);
    // Cached: a fresh search would now find b.
    first->SetActive(false);
    EXPECT_EQ(&Hud::Instance(), a);
    GameObject::Destroy(first);
    Frames(1);
    EXPECT_EQ(&Hud::Instance(), b);
    EXPECT_TRUE(Hud::Exists());
}

TEST_F(SceneSingletonTest, AbsenceInACallbackIsLoggedLikeAnyError) {
    // A Hud has existed and gone before the lookup, so a stale pointer to it would show up here as
    // a missing exception.
    auto* user = GameObject::Create("user")->AddComponent<Hud>();
    GameObject::Destroy(user);
    Frames(1);
    struct Caller : Component {
        void Update() override { (void)Hud::Instance(); }
    };
    GameObject::Create("caller")->AddComponent<Caller>();
    Frames(1);
    EXPECT_EQ(CountLog(LogLevel::Exception, {"caller", "Update", "TestHud"}), 1) << JournalText();
}

}  // namespace scene_singleton_test
