// Loading scenes and prefabs from content folders: what a good file builds, what a bad file
// reports, and how a scene load replaces the scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/content_error.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/holder_component.h"
#include "platform/core/hook_component.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/platform_types.h"

namespace content_test {

// Loads content folders from the fixtures and compares the resulting object tree, or the error
// text, with what is expected. Tests build a ContentDb on the fixture's engine, load a scene by
// index, then look objects up by path and read their HolderComponent fields. A table of broken
// folders drives the error test; the other tests share the folder scene_basic. LoadSceneNow acts
// at once and throws to its caller, whereas LoadScene waits for the end of a frame, so a test must
// run a frame before it looks at the result.
const std::string kFixtures = GR_FIXTURES;

class ContentTest : public EngineFixture {
protected:
    ContentTest() {
        RegisterPlatformTypes();
    }
    // Throws for a missing object so that the test fails with the path in its message instead of
    // on a null pointer. The object must have a HolderComponent, as the result is dereferenced
    // directly.
    static HolderComponent& HolderAt(const std::string& path) {
        GameObject* o = GameObject::FindByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o->GetComponent<HolderComponent>();
    }
};

// Each broken folder gives one error whose one-line message names the file, the object
// path and the field, whether it is met while building the scene or while validating.
struct ErrorCase {
    // Folder under content_errors; it also becomes the test name, so it must keep to letters,
    // digits and underscores.
    const char* folder;
    std::vector<std::string> parts;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.folder; }

class ContentErrors : public ContentTest, public ::testing::WithParamInterface<ErrorCase> {};

// The file named is the one that holds the mistake: a broken reference inside a prefab is reported
// under the prefab, with a path from the prefab's own root, while a prefab that doesn't exist is
// reported under the scene that asks for it. List positions count from 0, so 'onFire[1]' is the
// second call.
const ErrorCase kErrorCases[] = {
    {"bad_reference", {"scenes/main.json", "'World/Player'", "TestHolder", "'target'", "World/Nowhere"}},
    {"bad_reference_in_list", {"scenes/main.json", "'World/Player'", "'targets[1]'", "World/Ghost"}},
    {"reference_without_component", {"scenes/main.json", "'World/Player'", "'peer'", "'World'"}},
    {"wrong_type", {"scenes/main.json", "'World/Player'", "'count'", "integer", "three"}},
    {"wrong_pose_type", {"scenes/main.json", "'World/Player'", "'localPosition'", "up"}},
    {"unknown_component", {"scenes/main.json", "'World/Player'", "NoSuchComponent"}},
    {"unknown_field", {"scenes/main.json", "'World/Player'", "TestHolder", "'colour'", "unknown field"}},
    {"missing_record", {"scenes/main.json", "'World/Player'", "'material'", "records/missing.json"}},
    {"unknown_method", {"scenes/main.json", "'World/Player'", "'onFire[1]'", "Explode"}},
    {"event_without_target", {"scenes/main.json", "'World/Player'", "'onFire[0]'", "target"}},
    {"broken_prefab", {"prefabs/broken.json", "'Broken/Part'", "'target'", "Broken/Nowhere"}},
    {"missing_prefab", {"scenes/main.json", "'World/Spawned'", "'prefab'", "prefabs/missing.json"}},
    {"bad_modify", {"scenes/main.json", "'World/Crate'", "modify"}},
    {"wrong_arity", {"scenes/main.json", "'World/Player'", "'onFire[1]'", "TestHolder.Add", "takes 1 argument(s), given 2"}},
    {"wrong_argument_type", {"scenes/main.json", "'World/Player'", "'onFire[0]'", "TestHolder.Rename", "argument 1: expected a string"}},
};

// Returns the text of a ContentError, or a marker that matches none of the expected parts. Other
// exception types pass through and fail the test.
std::string MessageOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_P(ContentErrors, NameTheFileTheObjectAndTheField) {
    ContentDb db(kFixtures + "/content_errors/" + GetParam().folder, engine);
    std::string building = MessageOf([&] { engine.LoadSceneNow(0); });
    for (const auto& part : GetParam().parts) EXPECT_NE(building.find(part), std::string::npos) << part << " not in: " << building;
    EXPECT_EQ(building.find('\n'), std::string::npos) << building;
    EXPECT_TRUE(engine.roots().empty()) << "a failed load leaves nothing behind";
    EXPECT_TRUE(engine.staging().empty());

    // A second database takes over nothing from the failed load, so the validator has to find the
    // fault by itself, and its text must match the first one exactly.
    ContentDb fresh(kFixtures + "/content_errors/" + GetParam().folder, engine);
    EXPECT_EQ(MessageOf([&] { fresh.ValidateAll(); }), building);
}

INSTANTIATE_TEST_SUITE_P(Folders, ContentErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST_F(ContentTest, SceneBuildsObjectsFieldsAndReferences) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    engine.LoadSceneNow(0);

    std::vector<std::string> roots;
    for (const auto& r : engine.roots()) roots.push_back(r->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"Services", "World", "TurretA"}));

    GameObject* goal = GameObject::FindByPath("World/Goal");
    ASSERT_NE(goal, nullptr);
    HolderComponent& player = HolderAt("World/Player");
    EXPECT_EQ(player.count, 3);
    EXPECT_FLOAT_EQ(player.speed, 1.5f);
    EXPECT_EQ(player.label, "player");
    EXPECT_EQ(player.target.TryGet(), goal);
    EXPECT_EQ(player.peer.TryGet(), &HolderAt("Services"));
    EXPECT_EQ(player.anchor.TryGet(), &goal->transform());
    ASSERT_EQ(player.targets.size(), 2u);
    EXPECT_EQ(player.targets[0].TryGet(), goal);
    // The target lies inside a prefab instance, so this reference can't be resolved until that
    // instance has been built.
    EXPECT_EQ(player.targets[1].TryGet(), GameObject::FindByPath("TurretA/Barrel"));
    ASSERT_NE(player.material, nullptr);
    EXPECT_EQ(player.material->shading, ShadingMode::Unlit);
    EXPECT_EQ(player.material->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(player.material, db.Load<Material>("records/red.json"));  // records load once

    EXPECT_EQ(goal->tag, "Finish");
    EXPECT_EQ(goal->transform().position(), glm::vec3(1, 2, 3));
    // Facing comes out of rotation arithmetic and gets a tolerance; position and scale are
    // expected to be exact.
    EXPECT_NEAR(glm::distance(goal->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(goal->transform().localScale(), glm::vec3(2));

    // The creation step ran once for every active component, a disabled one included.
    auto holders = GameObject::FindByPath("World/Player")->GetComponents<HolderComponent>();
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_FALSE(holders[1]->enabled());
    EXPECT_EQ(holders[1]->label, "disabled");  // a disabled component still gets its fields
    EXPECT_EQ(player.awakes, 1);
    EXPECT_EQ(holders[1]->awakes, 1);
    HolderComponent& sleeper = *GameObject::FindByPath("World/Sleeper")->GetComponent<HolderComponent>();
    EXPECT_EQ(sleeper.awakes, 0);
    // Activation runs the overdue creation step inside the call: no frame passes before the next
    // check.
    sleeper.gameObject().SetActive(true);
    EXPECT_EQ(sleeper.awakes, 1);
}

TEST_F(ContentTest, PrefabInstanceInASceneIsACopyWithItsChanges) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    engine.LoadSceneNow(0);
    GameObject* turret = GameObject::FindByPath("TurretA");
    GameObject* barrel = GameObject::FindByPath("TurretA/Barrel");
    GameObject* muzzle = GameObject::FindByPath("TurretA/Barrel/Muzzle");
    ASSERT_TRUE(turret && barrel && muzzle);
    EXPECT_EQ(turret->transform().position(), glm::vec3(5, 0, 0));
    // World position: the instance root's (5, 0, 0) plus one unit up from the barrel itself.
    EXPECT_EQ(barrel->transform().position(), glm::vec3(5, 1, 0));
    EXPECT_FALSE(muzzle->activeSelf());

    HolderComponent& top = HolderAt("TurretA");
    HolderComponent& barrelHolder = HolderAt("TurretA/Barrel");
    EXPECT_EQ(barrelHolder.count, 7);  // "modify" in the scene
    EXPECT_EQ(barrelHolder.label, "barrel");
    // Resolved to the root of this instance, not to the prefab asset it was copied from.
    EXPECT_EQ(barrelHolder.target.TryGet(), turret);
    EXPECT_EQ(top.peer.TryGet(), &barrelHolder);
    EXPECT_EQ(top.anchor.TryGet(), &muzzle->transform());
    // A reference to another prefab file points at that asset, which is never live.
    GameObject* bullet = db.LoadPrefab("prefabs/bullet.json");
    EXPECT_EQ(top.target.TryGet(), bullet);
    EXPECT_FALSE(bullet->live());
    EXPECT_EQ(bullet->GetComponent<HolderComponent>()->awakes, 0);

    // The asset itself kept its authored values.
    GameObject* asset = db.LoadPrefab("prefabs/turret.json");
    // The scene's change to 7 went into the instance, so the shared asset still has 2 for later
    // copies.
    EXPECT_EQ(asset->children()[0]->GetComponent<HolderComponent>()->count, 2);
    EXPECT_FALSE(asset->live());
}

TEST_F(ContentTest, SceneLoadAtTheEndOfTheFrameKeepsOnlySurvivors) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    engine.LoadSceneNow(0);
    GameObject* services = GameObject::FindByPath("Services");
    GameObject::DontDestroyOnLoad(GameObject::Create("Audio", &services->transform()));  // keeps its root
    Ref<GameObject> world = GameObject::FindByPath("World");
    Ref<HolderComponent> player = &HolderAt("World/Player");
    int destroyed = 0;
    player->gameObject().AddComponent<HookComponent>()->onDestroy = [&](HookComponent&) { ++destroyed; };

    bool worldDuringFrame = false;
    // The loader sits on the object that survives, so its update hook also runs in later scenes;
    // the index check makes it ask for scene 1 from scene 0 alone.
    auto* loader = services->AddComponent<HookComponent>();
    loader->update = [&](HookComponent&) {
        if (engine.activeSceneIndex() != 0) return;
        engine.LoadScene(1);
        // Read straight after the request: the old scene must still be there, as the switch waits
        // for the end of the frame.
        worldDuringFrame = static_cast<bool>(world) && GameObject::FindByPath("World") != nullptr;
    };
    Frames(1);
    EXPECT_TRUE(worldDuringFrame);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_FALSE(world);
    EXPECT_FALSE(player);
    EXPECT_EQ(destroyed, 1);

    std::vector<std::string> roots;
    for (const auto& r : engine.roots()) roots.push_back(r->name);
    // The first Services is the survivor, the second comes from the new scene's file; equal names
    // don't merge.
    EXPECT_EQ(roots, (std::vector<std::string>{"Services", "Services", "Other"}));
    EXPECT_EQ(engine.roots()[0].get(), services);
    // References resolve inside the new scene's file, never to a survivor of the same name.
    HolderComponent& other = HolderAt("Other");
    EXPECT_EQ(other.peer.TryGet(), engine.roots()[1]->GetComponent<HolderComponent>());
    EXPECT_EQ(other.peer->label, "second services");

    // Loading the first scene again builds it afresh.
    engine.LoadScene(0);
    // One frame is enough and no more may follow: with the index back at 0, the loader's hook
    // would ask for scene 1 again in the next update.
    Frames(1);
    roots.clear();
    for (const auto& r : engine.roots()) roots.push_back(r->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"Services", "Services", "World", "TurretA"}));
    EXPECT_EQ(engine.roots()[0].get(), services);
    EXPECT_EQ(HolderAt("World/Player").awakes, 1);
    EXPECT_EQ(HolderAt("World/Player").count, 3);
    EXPECT_EQ(CountLog(LogLevel::Exception) + CountLog(LogLevel::Error), 0) << JournalText();
}

TEST_F(ContentTest, SceneIndexOutsideTheListIsRefused) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    EXPECT_EQ(db.SceneCount(), 2);
    // With two scenes the valid indices are 0 and 1, so 2 is the first one out of range. The
    // immediate call throws to its caller; the deferred one below has no caller left at the end of
    // the frame, so its failure goes to the log.
    EXPECT_THROW(engine.LoadSceneNow(2), std::out_of_range);
    engine.LoadScene(5);
    Frames(1);  // logged, and the frame goes on
    EXPECT_EQ(CountLog(LogLevel::Exception, {"scene load", "scene index 5"}), 1) << JournalText();
}

TEST_F(ContentTest, AuthoredEventsCallTheirTargetsInOrder) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    engine.LoadSceneNow(0);
    HolderComponent& player = HolderAt("World/Player");
    HolderComponent& services = HolderAt("Services");
    player.onFire.Invoke();
    EXPECT_EQ(services.calls, std::vector<std::string>{"Add 2"});
    EXPECT_EQ(services.count, 2);
    EXPECT_EQ(player.calls, std::vector<std::string>{"Fire"});

    // A destroyed target is logged, and the later calls still run.
    GameObject::Destroy(&services.gameObject());
    // Destruction is deferred, so without this frame Add would still reach its target.
    Frames(1);
    player.onFire.Invoke();
    EXPECT_EQ(player.calls, (std::vector<std::string>{"Fire", "Fire"}));
    EXPECT_EQ(CountLog(LogLevel::Exception, {"Add", "missing reference"}), 1) << JournalText();
}

TEST_F(ContentTest, PathsMustStayInsideTheContentFolder) {
    ContentDb db(kFixtures + "/scene_basic", engine);
    // This path leads back into the folder to an existing record, yet it is refused: the check
    // goes by the path as written, not by where it ends up.
    EXPECT_THROW(db.LoadRecord("../scene_basic/records/red.json"), ContentError);
    EXPECT_THROW(db.LoadRecord("/etc/passwd"), ContentError);
}

}  // namespace content_test
