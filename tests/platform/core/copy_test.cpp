// Instantiate: deep copies of live objects and prefab assets, with references into the copied
// tree remapped to the copy and every other reference kept.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/core/holder_component.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/platform_types.h"

namespace copy_test {

// Copies object trees with GameObject::Instantiate and checks what a copy shares with its source
// and what it owns. Each test builds a source, live or loaded as a prefab asset, copies it, and
// compares objects and references by address. Field values, remapped references and the copy's own
// count of creation steps are read through HolderComponent. No test runs a frame after copying, so
// what they check must hold as soon as Instantiate returns.
class CopyTest : public EngineFixture {
protected:
    CopyTest() {
        RegisterPlatformTypes();
    }
    static HolderComponent* Holder(GameObject* o) { return o->GetComponent<HolderComponent>(); }
};

TEST_F(CopyTest, LiveTreeCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    GameObject* hidden = GameObject::Create("hidden", &child->transform());
    hidden->SetActive(false);
    child->transform().SetLocalPosition({0, 2, 0});
    auto* top = root->AddComponent<HolderComponent>();
    auto* inner = child->AddComponent<HolderComponent>();
    top->count = 4;
    top->label = "top";
    top->peer = inner;           // inside
    top->target = outside;       // outside
    top->anchor = &hidden->transform();
    top->targets = {child, outside, root};
    // One call inside the tree and one outside it, so that event targets are put through the same
    // remapping as plain references; the argument list must come along too.
    top->onFire.Add(inner, "Fire");
    top->onFire.Add(outside->AddComponent<HolderComponent>(), "Add", nlohmann::json::array({1}));
    // The two components now point at each other. Whichever is copied first refers to one that has
    // no copy yet, so its reference can't be settled until both copies exist.
    inner->peer = top;
    inner->SetEnabled(false);
    // A copied count would show up as 10 or more, while the copy's own creation step gives 1.
    top->awakes = 10;  // run-time state is not copied

    // A quarter turn about y takes the forward axis (0, 0, 1) to (1, 0, 0), the value checked at
    // the end.
    glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    GameObject* copy = GameObject::Instantiate(*root, {10, 0, 0}, turn);
    ASSERT_NE(copy, root);
    ASSERT_EQ(copy->children().size(), 1u);
    GameObject* copyChild = copy->children()[0].get();
    GameObject* copyHidden = copyChild->children()[0].get();

    HolderComponent* copyTop = Holder(copy);
    HolderComponent* copyInner = copyChild->GetComponent<HolderComponent>();
    EXPECT_EQ(copy->name, "root");
    EXPECT_EQ(copyTop->count, 4);
    EXPECT_EQ(copyTop->label, "top");
    EXPECT_EQ(copyTop->peer.TryGet(), copyInner);
    EXPECT_EQ(copyInner->peer.TryGet(), copyTop);
    EXPECT_EQ(copyTop->target.TryGet(), outside);
    EXPECT_EQ(copyTop->anchor.TryGet(), &copyHidden->transform());
    ASSERT_EQ(copyTop->targets.size(), 3u);
    EXPECT_EQ(copyTop->targets[0].TryGet(), copyChild);
    EXPECT_EQ(copyTop->targets[1].TryGet(), outside);
    EXPECT_EQ(copyTop->targets[2].TryGet(), copy);
    ASSERT_EQ(copyTop->onFire.calls.size(), 2u);
    EXPECT_EQ(copyTop->onFire.calls[0].target.TryGet(), copyInner);
    EXPECT_EQ(copyTop->onFire.calls[1].target.TryGet(), outside->GetComponent<HolderComponent>());
    EXPECT_EQ(copyTop->onFire.calls[1].args, nlohmann::json::array({1}));
    EXPECT_EQ(copyTop->awakes, 1);  // its own creation step, nothing copied
    EXPECT_FALSE(copyInner->enabled());
    EXPECT_FALSE(copyHidden->activeSelf());

    // The original is untouched.
    EXPECT_EQ(top->peer.TryGet(), inner);
    EXPECT_EQ(top->targets[0].TryGet(), child);

    // Pose: the copy's root takes the given world pose; children keep their local pose.
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(copy->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // The child's local (0, 2, 0) lies on the axis of the turn, so the turn leaves it alone and
    // the root's offset is added: (10, 2, 0).
    EXPECT_NEAR(glm::distance(copyChild->transform().position(), glm::vec3(10, 2, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(root->transform().position(), glm::vec3(0));
}

TEST_F(CopyTest, CopyIsLiveAtOnceAndStartsOnTheNextFrame) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<HolderComponent>();
    // Lets the original get through a frame first, so the copy is made from a component that is
    // already running.
    Frames(1);
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    GameObject* copy = GameObject::Instantiate(*root, {}, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(copy->live());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(Holder(copy)->awakes, 1);
    EXPECT_EQ(engine.roots().back().get(), copy);
    EXPECT_TRUE(engine.staging().empty());
}

TEST_F(CopyTest, CopyUnderAParentIsAChildAtTheGivenWorldPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({0, 0, 5});
    GameObject* original = GameObject::Create("original");
    original->AddComponent<HolderComponent>();
    GameObject* copy = GameObject::Instantiate(*original, {1, 0, 0}, glm::quat(1, 0, 0, 0), &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 0, 0));
    // The given pose is in world space, so the local one is (1, 0, 0) - (0, 0, 5) = (1, 0, -5).
    EXPECT_NEAR(glm::distance(copy->transform().localPosition(), glm::vec3(1, 0, -5)), 0.0f, 1e-5f);
    EXPECT_EQ(Holder(copy)->awakes, 1);

    // Under an inactive parent the copy waits for its first activation.
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    GameObject* waiting = GameObject::Instantiate(*original, &sleeping->transform());
    // Live and awake are separate: the copy belongs to the scene, but its creation step waits
    // until the parent is active.
    EXPECT_TRUE(waiting->live());
    EXPECT_EQ(Holder(waiting)->awakes, 0);
    sleeping->SetActive(true);
    EXPECT_EQ(Holder(waiting)->awakes, 1);
}

TEST_F(CopyTest, InstantiatingAComponentReturnsTheSameComponentOfTheCopy) {
    GameObject* root = GameObject::Create("root");
    auto* first = root->AddComponent<HolderComponent>();
    auto* second = root->AddComponent<HolderComponent>();
    auto* third = root->AddComponent<HolderComponent>();
    first->label = "first";
    second->label = "second";
    third->label = "third";
    // The whole object is copied and the counterpart of the given component is returned. With
    // three components of one type, a lookup by type alone couldn't tell which one to return.
    HolderComponent* copied = GameObject::Instantiate(*second, {}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, second);
    EXPECT_EQ(copied->label, "second");
    EXPECT_NE(&copied->gameObject(), root);

    // A component waiting for destruction is not copied; the others still match.
    GameObject::Destroy(first);
    HolderComponent* again = GameObject::Instantiate(*third, {}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->label, "third");
    EXPECT_EQ(again->gameObject().GetComponents<HolderComponent>().size(), 2u);
}

TEST_F(CopyTest, PrefabAssetCopiesAreLiveAndIndependent) {
    ContentDb db(std::string(GR_FIXTURES) + "/scene_basic", engine);
    GameObject* asset = db.LoadPrefab("prefabs/turret.json");
    GameObject* bullet = db.LoadPrefab("prefabs/bullet.json");
    ASSERT_FALSE(asset->live());
    EXPECT_EQ(Holder(asset)->awakes, 0);

    GameObject* a = GameObject::Instantiate(*asset, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject* b = GameObject::Instantiate(*asset, {2, 0, 0}, glm::quat(1, 0, 0, 0));
    for (GameObject* copy : {a, b}) {
        GameObject* barrel = copy->children()[0].get();
        GameObject* muzzle = barrel->children()[0].get();
        EXPECT_TRUE(copy->live());
        EXPECT_EQ(Holder(copy)->awakes, 1);
        EXPECT_EQ(Holder(copy)->peer.TryGet(), Holder(barrel));
        EXPECT_EQ(Holder(copy)->anchor.TryGet(), &muzzle->transform());
        EXPECT_EQ(Holder(copy)->target.TryGet(), bullet);  // another asset: kept
        EXPECT_EQ(Holder(barrel)->target.TryGet(), copy);
        // Records are shared, not copied: both barrels hold the same Material pointer as the
        // database.
        EXPECT_EQ(Holder(barrel)->material, db.Load<Material>("records/red.json"));
        EXPECT_EQ(Holder(muzzle)->awakes, 0);  // authored inactive
    }
    // A write to one copy must reach neither the other copy nor the asset, which both keep the
    // authored 2.
    Holder(a->children()[0].get())->count = 99;
    EXPECT_EQ(Holder(b->children()[0].get())->count, 2);
    EXPECT_EQ(Holder(asset->children()[0].get())->count, 2);
    EXPECT_EQ(Holder(asset)->awakes, 0);
    // Just the two copies are roots; the loaded assets stay out of the scene.
    EXPECT_EQ(engine.roots().size(), 2u);
}

}  // namespace copy_test
