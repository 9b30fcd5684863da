// Two engines alive in one process: each keeps its own scene, singletons, main camera, enabled
// lists and settings, and Current() never reaches a freed engine, whichever dies first.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/singleton.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace two_engines_test {

class Tally : public Manager<Tally> {
public:
    int count = 0;
};

// One engine with its scene: a main camera, a settings object and `meshes` renderers.
struct World {
    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
    int meshes = 0;
    float fogEnd = 0.0f;

    World(int meshCount, float fog) : engine(std::make_unique<Engine>()), meshes(meshCount), fogEnd(fog) {
        GameObject* eye = GameObject::Create("Eye");
        eye->tag = Camera::kMainTag;
        camera = eye->AddComponent<Camera>();
        GameObject::Create("Look")->AddComponent<RenderSettings>()->fogEndDistance = fog;
        for (int i = 0; i < meshCount; ++i) GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
        Tally::Instance().count = meshCount;
        engine->Frame(0.02);
    }

    // What this engine's systems see, read with it current.
    void ExpectOwnState() const {
        const Engine::Scope scope(*engine);
        EXPECT_EQ(&Engine::Current(), engine.get());
        EXPECT_EQ(Camera::main(), camera);
        EXPECT_EQ(Tally::Instance().count, meshes);
        EXPECT_FLOAT_EQ(RenderSettings::Active().fogEndDistance, fogEnd);
        int enabled = 0;
        MeshRenderer::ForEachEnabled(*engine, [&](const MeshRenderer&) { ++enabled; });
        EXPECT_EQ(enabled, meshes);
        engine->Frame(0.02);
        EXPECT_EQ(CountObjects(), 3 + meshes);  // a frame of this engine keeps its own scene only
    }
    int CountObjects() const {
        int n = 0;
        engine->ForEachObject([&](GameObject&) { ++n; });
        return n;
    }
};

struct Order {
    const char* name;
    bool firstDiesFirst;
};

const TestTypes kTwoEnginesTestTypes([](TypeRegistry& r) { r.Component<Tally, Component>("TwoEnginesTally"); });

class TwoEngines : public ::testing::TestWithParam<Order> {
protected:
    TwoEngines() { Log::SetEcho(false); }
};

TEST_P(TwoEngines, EachKeepsItsOwnRunAndCurrentNeverDangles) {
    ASSERT_FALSE(Engine::HasCurrent());
    auto first = std::make_unique<World>(1, 40.0f);
    auto second = std::make_unique<World>(2, 70.0f);
    EXPECT_EQ(&Engine::Current(), second->engine.get()) << "the newest engine is current";
    first->ExpectOwnState();
    second->ExpectOwnState();
    EXPECT_EQ(&Engine::Current(), second->engine.get()) << "a scope gives back what was current";

    std::unique_ptr<World>& dies = GetParam().firstDiesFirst ? first : second;
    std::unique_ptr<World>& stays = GetParam().firstDiesFirst ? second : first;
    {
        // A scope still open on the engine that dies falls back to the one before it.
        const Engine::Scope onDying(*dies->engine);
        dies.reset();
        ASSERT_TRUE(Engine::HasCurrent());
        EXPECT_EQ(&Engine::Current(), stays->engine.get());
    }
    EXPECT_EQ(&Engine::Current(), stays->engine.get());
    stays->ExpectOwnState();
    stays.reset();
    EXPECT_FALSE(Engine::HasCurrent());
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoEngines,
                         ::testing::Values(Order{"MadeFirstDiesFirst", true}, Order{"MadeLastDiesFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace two_engines_test
