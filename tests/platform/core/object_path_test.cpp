// References by path: how their text reads, and the one rule for which component a path with
// a type means, the same for content references, prefab changes and script calls.
#include "platform/core/object_path.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/automation/script_runner.h"
#include "platform/core/content_error.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/holder_component.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/content/object_lookup.h"
#include "platform/scene/platform_types.h"
#include "platform/scene/type_registry.h"
#include "test_types.h"

namespace object_path_test {

struct ParseCase {
    const char* text;
    const char* file;
    const char* path;
    const char* type;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ObjectPathParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ObjectPathParse, SplitsFilePathAndType) {
    const ObjectPath ref = ObjectPath::Parse(GetParam().text);
    EXPECT_EQ(ref.file, GetParam().file);
    EXPECT_EQ(ref.path, GetParam().path);
    EXPECT_EQ(ref.type, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Texts, ObjectPathParse,
                         ::testing::Values(ParseCase{"World/Player", "", "World/Player", ""},
                                           ParseCase{"World/Player#TestHolder", "", "World/Player", "TestHolder"},
                                           ParseCase{"Services#Transform", "", "Services", "Transform"},
                                           ParseCase{"#TestHolder", "", "", "TestHolder"},
                                           ParseCase{"prefabs/pair.json", "prefabs/pair.json", "", ""},
                                           ParseCase{"prefabs/pair.json#TestHolder", "prefabs/pair.json", "", "TestHolder"},
                                           ParseCase{"prefabs/pair.json:Inner/Deep#TestHolder", "prefabs/pair.json",
                                                     "Inner/Deep", "TestHolder"}));

TEST(ObjectPathParseFault, TextAfterTheFileNameIsRefusedByName) {
    try {
        ObjectPath::Parse("prefabs/pair.jsonInner#TestHolder");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("prefabs/pair.jsonInner#TestHolder"), std::string::npos) << e.what();
    }
}

class SpecialHolder : public HolderComponent {};
class OtherComponent : public Component {};

const TestTypes kObjectPathTestTypes([](TypeRegistry& r) {
    r.Component<SpecialHolder, HolderComponent>("TestSpecialHolder");
    r.Component<OtherComponent, Component>("TestOther");
});

class ObjectPathMatch : public EngineFixture {
protected:
    ObjectPathMatch() {
        RegisterPlatformTypes();
        GameObject* o = GameObject::Create("Mixed");
        object = o;
        special1 = o->AddComponent<SpecialHolder>();
        plain = o->AddComponent<HolderComponent>();
        special2 = o->AddComponent<SpecialHolder>();
    }
    static const TypeInfo* Type(const char* name) { return name ? TypeRegistry::Get().Find(name) : nullptr; }

    GameObject* object = nullptr;
    SpecialHolder* special1 = nullptr;
    HolderComponent* plain = nullptr;
    SpecialHolder* special2 = nullptr;
};

// The first live component of the named type or one derived from it, whatever the reader.
TEST_F(ObjectPathMatch, TheFirstLiveComponentOfTheNamedTypeOrADerivedOne) {
    auto name = [&](const Component* c) -> std::string {
        if (c == special1) return "special1";
        if (c == plain) return "plain";
        if (c == special2) return "special2";
        return c ? "another" : "none";
    };
    struct Row {
        const char* type;
        bool firstDestroyed;
        const char* expected;  // "special1", "plain", "special2" or "none"
    };
    const Row rows[] = {
        {nullptr, false, "special1"},               // no type named: the first of all
        {"TestHolder", false, "special1"},          // a derived type matches its base
        {"TestSpecialHolder", false, "special1"},   // several match: the first, never the last
        {"TestOther", false, "none"},               // the object has none
        {"TestHolder", true, "plain"},              // a component being destroyed is skipped
        {"TestSpecialHolder", true, "special2"},
    };
    for (const Row& row : rows) {
        if (row.firstDestroyed) GameObject::Destroy(special1);
        EXPECT_EQ(name(ObjectLookup::MatchComponent(*object, Type(row.type))), row.expected)
            << (row.type ? row.type : "(none)") << (row.firstDestroyed ? " after a destroy" : "");
    }
}

TEST_F(ObjectPathMatch, TheExpectedTypeNarrowsTheMatch) {
    EXPECT_EQ(ObjectLookup::MatchComponent<SpecialHolder>(*object, nullptr), special1);
    EXPECT_EQ(ObjectLookup::MatchComponent<OtherComponent>(*object, Type("TestHolder")), nullptr);
}

// One object with two components of one type, reached by a content reference, a prefab change
// and a script call: each reaches the first of the two.
TEST_F(ObjectPathMatch, ContentPrefabChangesAndScriptsAgreeOnTheFirst) {
    ContentDb db(std::string(GR_FIXTURES) + "/object_paths", engine);
    engine.LoadSceneNow(0);
    GameObject* pair = GameObject::FindByPath("Pair");
    ASSERT_NE(pair, nullptr);
    auto* first = dynamic_cast<HolderComponent*>(pair->components()[0].get());
    auto* second = dynamic_cast<HolderComponent*>(pair->components()[1].get());
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->label, "first");

    EXPECT_EQ(first->count, 5) << "the prefab change went to the first";
    EXPECT_EQ(second->count, 0);

    const HolderComponent& pointer = *GameObject::FindByPath("Pointer")->GetComponent<HolderComponent>();
    EXPECT_EQ(pointer.peer.TryGet(), first);
    ASSERT_EQ(pointer.targets.size(), 2u);
    EXPECT_EQ(pointer.targets[0].TryGet(), db.LoadPrefab("prefabs/pair.json")) << "a file alone names its root";
    EXPECT_EQ(pointer.targets[1].TryGet()->name, "Inner");

    ScriptRunner::Call("Pair#TestHolder", "Rename", nlohmann::json::array({"called"}));
    EXPECT_EQ(first->label, "called");
    EXPECT_EQ(second->label, "second");
}

}  // namespace object_path_test
