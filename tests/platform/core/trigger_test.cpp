// The trigger pass: which pairs of colliders report OnTriggerEnter, to whom, and how often.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/core/hook_component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/physics/box_collider.h"
#include "platform/scene/physics/capsule_collider.h"
#include "platform/scene/physics/rigidbody.h"
#include "platform/scene/physics/sphere_collider.h"
#include "platform/scene/platform_types.h"
#include "platform/scene/time.h"

namespace trigger_test {

// Places pairs of colliders, runs fixed steps and checks which OnTriggerEnter calls arrive. Make
// builds an object with a shape, an optional Rigidbody and a listener that writes what it hears
// into the fixture's heard list as text; the tests then count entries or compare the whole list.
// An overlap is reported once per side when it begins, and again only after a pass has seen the
// two apart, so tests that separate objects run a frame before bringing them back. The
// parameterised suites cover shape geometry, Rigidbody placement, changes to still colliders and
// long moves.
enum class Shape { Box, Sphere, Capsule, CapsuleAlongX, BoxTurned45 };

// Unit-sized shapes: box of side 1, sphere of radius 0.5, capsule of radius 0.5 and height 2.
Collider* AddShape(GameObject& o, Shape shape) {
    switch (shape) {
        case Shape::Box: return o.AddComponent<BoxCollider>();
        case Shape::Sphere: return o.AddComponent<SphereCollider>();
        case Shape::Capsule: return o.AddComponent<CapsuleCollider>();
        case Shape::CapsuleAlongX: {
            auto* c = o.AddComponent<CapsuleCollider>();
            c->SetDirection(0);
            return c;
        }
        case Shape::BoxTurned45:
            // The object is turned, not the collider's own fields. Its corners then reach 0.707
            // along x and y instead of 0.5, which is why TurnedBoxBox meets a box at 1.1 (0.707 +
            // 0.5 = 1.207).
            o.transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
            return o.AddComponent<BoxCollider>();
    }
    return nullptr;
}

// Records every enter a component of its object hears, as "self<-other".
class TriggerTest : public EngineFixture {
protected:
    TriggerTest() { RegisterPlatformTypes(); }

    // Adds a further HookComponent on each call, so an object may hold several listeners. The
    // lambda captures the fixture, whose heard list is shared by all of them and so also keeps the
    // order of calls between objects.
    HookComponent* Listen(GameObject& o) {
        auto* hooks = o.AddComponent<HookComponent>();
        hooks->onTriggerEnter = [this](HookComponent& self, Collider& other) {
            heard.push_back(self.gameObject().name + "<-" + other.gameObject().name);
        };
        return hooks;
    }
    // Each call makes one collider, so the order of Make calls is the order of collider creation
    // that the ordering test relies on. The body comes after the collider and is picked up all the
    // same.
    GameObject* Make(const char* name, Shape shape, glm::vec3 position, bool body) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(position);
        AddShape(*o, shape);
        if (body) o->AddComponent<Rigidbody>();
        Listen(*o);
        return o;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(heard.begin(), heard.end(), entry)); }

    std::vector<std::string> heard;
};

// The frames are one fixed step each (dt = fixed step = 0.02).
struct PairCase {
    const char* name;
    Shape a, b;
    glm::vec3 bPosition;
    // Worked from the shapes, not their bounds. In BoxSphereNearCorner the sphere's centre (0.9,
    // 0.9) lies 0.566 from the box corner (0.5, 0.5), beyond the radius 0.5, though the bounds
    // overlap from 0.4 to 0.5 on both axes. In CapsuleSphereNearCap the cap's centre is (0, 0.5),
    // 1.063 from the sphere's at (0.8, 1.2), more than the two radii together.
    bool overlaps;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class ShapePairs : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

// The "Near" cases have overlapping bounding boxes but separate shapes.
const PairCase kPairCases[] = {
    {"BoxBox", Shape::Box, Shape::Box, {0.9f, 0.5f, 0.0f}, true},
    {"BoxBoxApart", Shape::Box, Shape::Box, {1.1f, 0.0f, 0.0f}, false},
    {"TurnedBoxBox", Shape::BoxTurned45, Shape::Box, {1.1f, 0.0f, 0.0f}, true},
    {"TurnedBoxBoxNear", Shape::BoxTurned45, Shape::Box, {1.1f, 1.1f, 0.0f}, false},
    {"SphereSphere", Shape::Sphere, Shape::Sphere, {0.6f, 0.6f, 0.0f}, true},
    {"SphereSphereApart", Shape::Sphere, Shape::Sphere, {0.75f, 0.75f, 0.0f}, false},
    {"BoxSphere", Shape::Box, Shape::Sphere, {0.0f, 0.95f, 0.0f}, true},
    {"BoxSphereNearCorner", Shape::Box, Shape::Sphere, {0.9f, 0.9f, 0.0f}, false},
    {"CapsuleSphereAtCap", Shape::Capsule, Shape::Sphere, {0.0f, 1.4f, 0.0f}, true},
    {"CapsuleSphereNearCap", Shape::Capsule, Shape::Sphere, {0.8f, 1.2f, 0.0f}, false},
    {"CapsuleCapsuleCrossed", Shape::Capsule, Shape::CapsuleAlongX, {0.0f, 0.0f, 0.9f}, true},
    {"CapsuleCapsuleParallel", Shape::Capsule, Shape::Capsule, {1.05f, 0.0f, 0.0f}, false},
    {"CapsuleBoxSide", Shape::CapsuleAlongX, Shape::Box, {0.0f, 0.9f, 0.0f}, true},
    {"CapsuleBoxNearCorner", Shape::CapsuleAlongX, Shape::Box, {1.4f, 0.9f, 0.0f}, false},
};

TEST_P(ShapePairs, EnterOncePerNewOverlapOnBothObjects) {
    const PairCase& c = GetParam();
    Make("a", c.a, glm::vec3(0.0f), true);
    Make("b", c.b, c.bPosition, false);
    // Three passes over an unchanged pair: a report per pass would give 3 instead of 1.
    Frames(3);
    int expected = c.overlaps ? 1 : 0;
    EXPECT_EQ(Count("a<-b"), expected);
    EXPECT_EQ(Count("b<-a"), expected);
    EXPECT_EQ(heard.size(), static_cast<size_t>(2 * expected));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapePairs, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Contacts need a Rigidbody on (or above) the collider of at least one side, whenever it was added.
struct BodyCase {
    const char* name;
    void (*setup)(GameObject& a, GameObject& b, GameObject& parentOfA);
    bool reported;
};

void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }

class Bodies : public TriggerTest, public ::testing::WithParamInterface<BodyCase> {};

const BodyCase kBodyCases[] = {
    {"None", [](GameObject&, GameObject&, GameObject&) {}, false},
    {"OnFirst", [](GameObject& a, GameObject&, GameObject&) { a.AddComponent<Rigidbody>(); }, true},
    {"OnSecond", [](GameObject&, GameObject& b, GameObject&) { b.AddComponent<Rigidbody>(); }, true},
    {"OnBoth",
     [](GameObject& a, GameObject& b, GameObject&) {
         // A body on each side still makes one contact: each object hears one enter, not two.
         a.AddComponent<Rigidbody>();
         b.AddComponent<Rigidbody>();
     },
     true},
    {"OnParent", [](GameObject&, GameObject&, GameObject& p) { p.AddComponent<Rigidbody>(); }, true},
};

TEST_P(Bodies, DecideWhetherAContactIsReported) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", &parent->transform());
    GameObject* b = GameObject::Create("b");
    // The centres are 0.5 apart and the radii add up to 1, so the spheres overlap in every case
    // and only the bodies decide.
    b->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    a->AddComponent<SphereCollider>();
    b->AddComponent<SphereCollider>();
    Listen(*a);
    Listen(*b);
    GetParam().setup(*a, *b, *parent);  // after the colliders were made
    Frames(2);
    EXPECT_EQ(Count("a<-b"), GetParam().reported ? 1 : 0);
    EXPECT_EQ(Count("b<-a"), GetParam().reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bodies, ::testing::ValuesIn(kBodyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, LeavingAndEnteringAgainGivesANewEnter) {
    Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    GameObject* b = Make("b", Shape::Box, {0.5f, 0.0f, 0.0f}, false);
    Frames(3);
    b->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    // A pass has to see the pair apart; without it the return would look like the same overlap
    // going on.
    Frames(2);
    EXPECT_EQ(Count("a<-b"), 1);
    b->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(Count("a<-b"), 2);
    EXPECT_EQ(Count("b<-a"), 2);
}

// A still collider's shape is kept between passes; it must follow every change that moves it:
// the base is a box of side 1 at (3, 0, 0), the child of an object at the origin.
struct ChangeCase {
    const char* name;
    glm::vec3 bodyAt;  // a moving sphere, apart from the box until the change
    void (*change)(GameObject& parent, GameObject& box);
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class StillColliderChanges : public TriggerTest, public ::testing::WithParamInterface<ChangeCase> {};

// Each change brings the box to a sphere that was clear of it. ParentMoves: 3 - 3 = 0, the body's
// place. ParentTurns: (3, 0, 0) turned 90 degrees about z is (0, 3, 0). In the cases with the body
// at height 1.2, the sphere reaches down to 0.7 and the box's top rises from 0.5 to 1.5.
const ChangeCase kChangeCases[] = {
    {"ParentMoves", {0.0f, 0.0f, 0.0f}, [](GameObject& p, GameObject&) { p.transform().SetLocalPosition({-3.0f, 0.0f, 0.0f}); }},
    {"ParentTurns", {0.0f, 3.0f, 0.0f},
     [](GameObject& p, GameObject&) { p.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))); }},
    {"ParentStretches", {3.0f, 1.2f, 0.0f}, [](GameObject& p, GameObject&) { p.transform().SetLocalScale({1.0f, 3.0f, 1.0f}); }},
    {"BoxGrows", {3.0f, 1.2f, 0.0f}, [](GameObject&, GameObject& b) { b.GetComponent<BoxCollider>()->SetSize({1.0f, 3.0f, 1.0f}); }},
    {"CenterShifts", {3.0f, 1.2f, 0.0f}, [](GameObject&, GameObject& b) { b.GetComponent<BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f}); }},
    {"NewParent", {0.0f, 0.0f, 0.0f},
     [](GameObject&, GameObject& b) {
         GameObject* other = GameObject::Create("other");
         other->transform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
         // With false the box keeps its local (3, 0, 0), so it lands on the origin; keeping its
         // world place would leave it away from the body.
         b.transform().SetParent(&other->transform(), false);
     }},
};

TEST_P(StillColliderChanges, MeetTheBodyAfterTheChange) {
    const ChangeCase& c = GetParam();
    Make("a", Shape::Sphere, c.bodyAt, true);
    GameObject* parent = GameObject::Create("parent");
    GameObject* box = GameObject::Create("b", &parent->transform());
    box->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    box->AddComponent<BoxCollider>();
    Listen(*box);
    Frames(2);
    // The passes so far have seen the box in its first place, and hearing nothing proves that the
    // later contact comes from the change.
    ASSERT_TRUE(heard.empty());
    c.change(*parent, *box);
    Frames(1);
    EXPECT_EQ(Count("a<-b"), 1);
    EXPECT_EQ(Count("b<-a"), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, StillColliderChanges, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Still colliders are filed by place; a body must meet each wherever either of them went.
struct JourneyCase {
    const char* name;
    glm::vec3 bodyFrom, bodyTo;   // the moving sphere, before and after the move
    glm::vec3 boxFrom, boxTo;     // a still box (side 1), moved by its own transform
};

void PrintTo(const JourneyCase& c, std::ostream* out) { *out << c.name; }

class Journeys : public TriggerTest, public ::testing::WithParamInterface<JourneyCase> {};

const JourneyCase kJourneyCases[] = {
    {"BodyCrossesManyCells", {0, 0, 0}, {37.5f, 0, -81.0f}, {37.5f, 0.5f, -81.0f}, {37.5f, 0.5f, -81.0f}},
    {"BoxComesFromFarAway", {-2.0f, 0, 2.0f}, {-2.0f, 0, 2.0f}, {900.0f, 0, -700.0f}, {-2.0f, 0.5f, 2.3f}},
    {"BothMeetOnACellEdge", {0, 0, 0}, {8.0f, 0, 3.9f}, {-20.0f, 0, 0}, {8.2f, 0, 4.1f}},
    {"BoxLeavesTheBodysCells", {0, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 12.0f}},
};

TEST_P(Journeys, TheBodyMeetsTheBoxOnlyWhereTheyAre) {
    const JourneyCase& c = GetParam();
    GameObject* body = Make("a", Shape::Sphere, c.bodyFrom, true);
    GameObject* box = Make("b", Shape::Box, c.boxFrom, false);
    Frames(2);
    const bool metBefore = Count("a<-b") == 1;
    heard.clear();
    body->transform().SetLocalPosition(c.bodyTo);
    box->transform().SetLocalPosition(c.boxTo);
    Frames(2);
    // A bounds test: sphere radius and box half side add up to 1 on every axis. It would also be
    // true near a corner, at (0.9, 0.9, 0), where the shapes are apart, so the cases must keep
    // their end offsets clear of corners.
    const bool meetsAfter = glm::all(glm::lessThan(glm::abs(c.bodyTo - c.boxTo), glm::vec3(1.0f)));
    EXPECT_EQ(Count("a<-b"), meetsAfter && !metBefore ? 1 : 0);
    EXPECT_EQ(Count("b<-a"), meetsAfter && !metBefore ? 1 : 0);
    // Moved back apart and together again: a new contact every time.
    body->transform().SetLocalPosition(c.bodyTo + glm::vec3(0, 50, 0));
    Frames(1);
    body->transform().SetLocalPosition(c.bodyTo);
    Frames(1);
    // The heard list still holds the enter from the move, so a pair that met then has 2 by now;
    // one in contact all along has only the new one.
    EXPECT_EQ(Count("a<-b"), meetsAfter ? (metBefore ? 1 : 2) : 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, Journeys, ::testing::ValuesIn(kJourneyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The calls of one pass go pair by pair in the order the colliders were made, whatever their
// places; a box far too big for the cells is met like any other.
TEST_F(TriggerTest, ContactsOfOnePassComeInTheOrderOfCreation) {
    // Has no body, nor do s1, s2 and s3, so these four do not report each other even where they
    // overlap, as w and s1 do.
    GameObject* wide = Make("w", Shape::Box, {0, 0, 0}, false);
    wide->GetComponent<BoxCollider>()->SetSize({4000.0f, 1.0f, 4000.0f});
    Make("s1", Shape::Sphere, {30.0f, 0, 30.0f}, false);
    Make("b1", Shape::Sphere, {30.0f, 0.5f, 30.0f}, true);
    Make("s2", Shape::Box, {-30.0f, 0, 30.0f}, false);
    GameObject* b2 = Make("b2", Shape::Capsule, {-30.0f, 0.5f, 30.0f}, true);
    Make("s3", Shape::Sphere, {30.0f, 1.0f, 30.0f}, false);
    Frames(1);
    // Pairs sort by their earlier-made collider, then by the later-made one, and the earlier-made
    // object hears first. So b1 with s3 comes before s2 with b2, although s3 was made last.
    const std::vector<std::string> expected = {"w<-b1", "b1<-w", "w<-b2", "b2<-w", "s1<-b1", "b1<-s1",
                                               "b1<-s3", "s3<-b1", "s2<-b2", "b2<-s2"};
    EXPECT_EQ(heard, expected);
    // A body too big for the cells still meets the small ones.
    heard.clear();
    // Lifted clear for one pass, so that its old contacts with w and s2 end and count as new
    // below.
    b2->transform().SetLocalPosition({0, 200, 0});
    Frames(1);
    b2->transform().SetLocalPosition({0, 0.5f, 0});
    b2->GetComponent<CapsuleCollider>()->SetRadius(60.0f);
    b2->GetComponent<CapsuleCollider>()->SetDirection(0);
    // Centred at x = -30, the capsule spans -1030 to 970 and passes within reach of everything
    // else.
    b2->GetComponent<CapsuleCollider>()->SetHeight(2000.0f);
    Frames(1);
    // The pairs of b1 with w, s1 and s3 are absent because they stayed in contact throughout.
    EXPECT_EQ(heard, (std::vector<std::string>{"w<-b2", "b2<-w", "s1<-b2", "b2<-s1", "b1<-b2", "b2<-b1", "s2<-b2",
                                               "b2<-s2", "b2<-s3", "s3<-b2"}));
}

// Moves while switched off are only seen once the collider is back: it is met where it is then.
TEST_F(TriggerTest, AColliderMovedWhileOffIsMetWhereItComesBack) {
    Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    GameObject* parent = GameObject::Create("parent");
    GameObject* near = Make("near", Shape::Box, {20.0f, 0, 0}, false);
    GameObject* far = Make("far", Shape::Box, {0.5f, 0, 0}, false);
    near->transform().SetParent(&parent->transform(), false);
    far->transform().SetParent(&parent->transform(), false);
    Frames(1);
    ASSERT_EQ(heard, (std::vector<std::string>{"a<-far", "far<-a"}));
    heard.clear();
    parent->SetActive(false);
    Frames(1);
    near->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    // Also moves the children through their parent: near ends up at (0, 0.5, 0.2), over the body,
    // and far at (40, 0, 0.2).
    parent->transform().SetLocalPosition({0.0f, 0.0f, 0.2f});
    far->transform().SetLocalPosition({40.0f, 0, 0});
    Frames(1);
    EXPECT_TRUE(heard.empty());
    parent->SetActive(true);
    Frames(1);
    // A place kept from before the switch-off would report far again and miss near.
    EXPECT_EQ(heard, (std::vector<std::string>{"a<-near", "near<-a"}));
}

TEST_F(TriggerTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
    Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    GameObject* b = Make("b", Shape::Sphere, {0.5f, 0.0f, 0.0f}, false);
    GameObject* c = Make("c", Shape::Sphere, {-0.5f, 0.0f, 0.0f}, false);
    b->GetComponent<Collider>()->SetEnabled(false);
    c->SetActive(false);
    Frames(3);
    EXPECT_TRUE(heard.empty());

    // Switched back on while overlapping: that is a new overlap.
    b->GetComponent<Collider>()->SetEnabled(true);
    c->SetActive(true);
    Frames(1);
    EXPECT_EQ(Count("a<-b"), 1);
    EXPECT_EQ(Count("a<-c"), 1);
    EXPECT_EQ(Count("c<-a"), 1);
}

TEST_F(TriggerTest, EveryComponentOfBothObjectsHearsTheOtherCollider) {
    GameObject* a = Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    Listen(*a);  // a second listener on the same object
    GameObject* b = Make("b", Shape::Box, {0.5f, 0.0f, 0.0f}, false);
    Collider* bCollider = b->GetComponent<Collider>();
    Collider* seenByA = nullptr;
    // GetComponent gives the first listener; its recording hook is replaced, so heard gets its
    // entry for a from the second one alone.
    a->GetComponent<HookComponent>()->onTriggerEnter = [&](HookComponent&, Collider& other) { seenByA = &other; };
    Frames(1);
    EXPECT_EQ(seenByA, bCollider);
    EXPECT_EQ(Count("a<-b"), 1);  // the second listener
    EXPECT_EQ(Count("b<-a"), 1);
}

TEST_F(TriggerTest, ColliderOfAChildReportsToTheChildsObject) {
    GameObject* runner = GameObject::Create("runner");
    runner->AddComponent<Rigidbody>();
    Listen(*runner);
    GameObject* feet = GameObject::Create("feet", &runner->transform());
    feet->AddComponent<SphereCollider>();
    Listen(*feet);
    Make("gate", Shape::Box, {0.0f, 0.5f, 0.0f}, false);
    Frames(1);
    EXPECT_EQ(Count("feet<-gate"), 1);
    EXPECT_EQ(Count("gate<-feet"), 1);
    // The runner's Rigidbody makes the contact count, but the call goes to the object holding the
    // collider, not to the one holding the body.
    EXPECT_EQ(Count("runner<-gate"), 0);
}

TEST_F(TriggerTest, DestroyedObjectStillCollidesUntilTheEndOfTheFrame) {
    Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    GameObject* b = Make("b", Shape::Sphere, {0.5f, 0.0f, 0.0f}, false);
    GameObject::Destroy(b);
    Make("c", Shape::Sphere, {-0.5f, 0.0f, 0.0f}, false);
    Frames(1);
    EXPECT_EQ(Count("a<-b"), 1);
    EXPECT_EQ(Count("b<-a"), 1);
    Frames(2);
    EXPECT_EQ(Count("a<-b"), 1);
    EXPECT_EQ(Count("a<-c"), 1);
    // Only a and c are left: b's collider went with its object at the end of the first frame.
    EXPECT_EQ(engine.triggers().ColliderCount(), 2u);
}

TEST_F(TriggerTest, PassRunsInFixedStepsOnly) {
    // A time scale of 0 adds nothing to the fixed-step time, so no pass runs however many frames
    // go by.
    Time::SetTimeScale(0.0f);
    Make("a", Shape::Sphere, glm::vec3(0.0f), true);
    Make("b", Shape::Sphere, {0.5f, 0.0f, 0.0f}, false);
    Frames(5);
    EXPECT_TRUE(heard.empty());
    Time::SetTimeScale(1.0f);
    engine.Frame(0.01);  // half a step
    EXPECT_TRUE(heard.empty());
    // The two halves add up to one step of 0.02, which runs the first pass.
    engine.Frame(0.01);
    EXPECT_EQ(Count("a<-b"), 1);
}

}  // namespace trigger_test
