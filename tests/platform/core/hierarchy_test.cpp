// The object tree: world poses through parents (and their cache), reparenting, and the finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/core/hook_component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace hierarchy_test {

class Marker : public Component {};
// A namespace-scope object, so the registration is handed over during static initialisation,
// before a test creates a Marker.
const TestTypes kMarkerType([](TypeRegistry& r) { r.Component<Marker, Component>("HierarchyMarker"); });

class HierarchyTest : public EngineFixture {
protected:
    static std::vector<std::string> Names(const std::vector<Marker*>& markers) {
        std::vector<std::string> out;
        for (Marker* m : markers) out.push_back(m->gameObject().name);
        return out;
    }
    // The world matrix from the local poses, without the transforms' cache.
    static glm::mat4 Reference(const Transform& t) {
        // Read right to left: a point is scaled, then rotated, then moved. Another order would
        // give a different pose for the same local values.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
        // Recurses up to the root, so each ancestor's matrix is applied after those below it.
        return t.parent() ? Reference(*t.parent()) * local : local;
    }
};

// Positive angles turn +Z towards +X: Yaw(90) takes (0, 0, 1) to (1, 0, 0).
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << "," << actual.y << "," << actual.z;
}

TEST_F(HierarchyTest, WorldPoseComposesThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalRotation(Yaw(90));
    parent->transform().SetLocalScale(glm::vec3(2));
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // (1, 0, 0) to give (3, 0, 0).
    ExpectNear(child->transform().position(), {3, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), glm::vec3(2));
    // The point is the child's own world position, so it maps to the local origin.
    ExpectNear(child->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 0});

    // Less the parent's position this is (0, 4, 0); the yaw leaves it alone and the scale of 2
    // halves it to (0, 2, 0).
    child->transform().SetPosition({1, 4, 0});  // world in, local out
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
    // glm takes w first, so this is the identity. The local rotation has to cancel the parent's
    // yaw for forward to be world +Z.
    child->transform().SetRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(child->transform().forward(), {0, 0, 1});
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({0, 0, 5});
    a->transform().SetLocalRotation(Yaw(180));
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 2, 3});

    // By default the world pose is kept and the local one recomputed: (1, 2, 3) less (0, 0, 5) is
    // (1, 2, -2), and undoing the half turn gives (-1, 2, 2).
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {1, 2, 3});
    ExpectNear(b->transform().localPosition(), {-1, 2, 2});
    EXPECT_EQ(&b->transform().root(), &a->transform());
    EXPECT_TRUE(b->transform().IsChildOf(a->transform()));

    // With false the local pose is kept instead, so the old local (-1, 2, 2) becomes the world
    // position. The detached object joins the end of the engine's roots.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-1, 2, 2});
    EXPECT_EQ(engine.roots().back().get(), b);
    EXPECT_THROW(a->transform().SetParent(&a->transform()), std::invalid_argument);
}

// Random edits against a tree, each followed by a world query, checked against poses computed
// from scratch: a stale cached matrix anywhere shows up.
TEST_F(HierarchyTest, CachedWorldMatricesNeverGoStale) {
    // Node i hangs under node (i - 1) / 2: n1 and n2 under n0, n3 and n4 under n1, n7 under n3.
    // That makes four levels for an edit to reach down through.
    std::vector<GameObject*> nodes{GameObject::Create("n0")};
    for (int i = 1; i < 8; ++i)
        nodes.push_back(GameObject::Create("n" + std::to_string(i), &nodes[static_cast<size_t>(i - 1) / 2]->transform()));
    Random random(11);
    // The result is used as an index, so the integer Range has to exclude its upper bound.
    auto any = [&] { return nodes[static_cast<size_t>(random.Range(0, static_cast<int>(nodes.size())))]; };
    for (int step = 0; step < 400; ++step) {
        GameObject* o = any();
        Transform& t = o->transform();
        switch (random.Range(0, 5)) {
            case 0: t.SetLocalPosition(random.InsideUnitSphere() * 4.0f); break;
            // The small offset keeps a draw of exactly zero from being normalised.
            case 1: t.SetLocalRotation(glm::angleAxis(random.Range(-3.0f, 3.0f), glm::normalize(random.InsideUnitSphere() + glm::vec3(0, 0.01f, 0)))); break;
            // Uniform scales keep shear out of the tree; a rotated child under a non-uniform scale
            // can have a world matrix that no position, rotation and scale express.
            case 2: t.SetLocalScale(glm::vec3(random.Range(0.5f, 2.0f))); break;
            case 3: t.SetPosition(random.InsideUnitSphere() * 3.0f); break;
            case 4: {
                GameObject* p = any();
                // Moving a node under itself or its own descendant would close a loop. The break
                // leaves only the switch, so the query below still runs.
                if (p == o || p->transform().IsChildOf(t)) break;
                t.SetParent(random.Range(0, 4) == 0 ? nullptr : &p->transform(), random.Range(0, 2) == 0);
                break;
            }
        }
        // Drawn apart from the edited node, so it may be a descendant whose matrix an ancestor's
        // edit had to invalidate. The query may also fill caches that later edits must clear.
        GameObject* q = any();
        // Column 3 of the matrix holds the translation.
        glm::vec3 expected(Reference(q->transform())[3]);
        ASSERT_LT(glm::distance(q->transform().position(), expected), 1e-3f) << "step " << step;
    }
}

TEST_F(HierarchyTest, FindsWalkTheTreeDepthFirst) {
    // root1 { a { a1 }, b(inactive) { b1 } }, root2 { c }
    GameObject* root1 = GameObject::Create("root1");
    GameObject* a = GameObject::Create("a", &root1->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject* b = GameObject::Create("b", &root1->transform());
    GameObject* b1 = GameObject::Create("b1", &b->transform());
    GameObject* root2 = GameObject::Create("root2");
    GameObject* c = GameObject::Create("c", &root2->transform());
    // Added out of tree order, so the results below can't be right merely by following the order
    // of adding.
    for (GameObject* o : {c, b1, a1, b, root1}) o->AddComponent<Marker>();
    // Takes b1 out of active finds too, though its own flag is untouched.
    b->SetActive(false);

    using Strings = std::vector<std::string>;
    EXPECT_EQ(Names(root1->GetComponentsInChildren<Marker>()), (Strings{"root1", "a1"}));
    EXPECT_EQ(Names(root1->GetComponentsInChildren<Marker>(true)), (Strings{"root1", "a1", "b", "b1"}));
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->gameObject().name, "a1");
    // The search starts at the object itself; a, without a marker, goes on up to root1.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->gameObject().name, "a1");
    EXPECT_EQ(a->GetComponentInParent<Marker>()->gameObject().name, "root1");
    EXPECT_EQ(GameObject::FindByPath("root1/b/b1"), b1);
    // Each step of a path must name a direct child, so leaving out b finds nothing, while the full
    // path works even through the inactive b.
    EXPECT_EQ(GameObject::FindByPath("root1/b1"), nullptr);

    EXPECT_EQ(GameObject::FindFirst<Marker>()->gameObject().name, "root1");
    GameObject::Destroy(root1->GetComponent<Marker>());  // gone for finds at once
    EXPECT_EQ(GameObject::FindFirst<Marker>()->gameObject().name, "a1");
    // a1 is now inactive through a, and b's branch already was, which leaves only c under root2.
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindFirst<Marker>()->gameObject().name, "c");

    std::vector<std::string> order;
    engine.ForEachObject([&](GameObject& o) { order.push_back(o.name); });
    EXPECT_EQ(order, (Strings{"root1", "a", "a1", "b", "b1", "root2", "c"}));
    order.clear();
    // Passing false skips whole inactive branches: a with a1, and b with b1.
    engine.ForEachObject([&](GameObject& o) { order.push_back(o.name); }, false);
    EXPECT_EQ(order, (Strings{"root1", "root2", "c"}));

    // A reparented object goes to the end of its new parent's children.
    a1->transform().SetParent(&root2->transform());
    EXPECT_EQ(a1->Path(), "root2/a1");
    // c already holds index 0.
    EXPECT_EQ(a1->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(&root2->transform().GetChild(1), &a1->transform());
}

TEST_F(HierarchyTest, ReparentingChangesWhetherAnObjectIsActive) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* mover = GameObject::Create("mover");
    auto* hooks = mover->AddComponent<HookComponent>();
    int enables = 0, disables = 0;
    // Set after AddComponent, so an enable made while adding is not counted. No frame is run here
    // either: both counts come from within the SetParent calls.
    hooks->onEnable = [&](HookComponent&) { ++enables; };
    hooks->onDisable = [&](HookComponent&) { ++disables; };
    mover->transform().SetParent(&off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    EXPECT_EQ(disables, 1);
    mover->transform().SetParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    EXPECT_EQ(enables, 1);
}

}  // namespace hierarchy_test
