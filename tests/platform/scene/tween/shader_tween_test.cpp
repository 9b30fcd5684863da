/*
 * Checks that a ShaderTween writes its blended value into the materials of the renderers below its
 * object, whether it is sampled at a chosen time or played over frames. The fixture sets up a
 * colour tween of half a second over two fake renderers, and the tests change its property, curve
 * or ease before running it. Results are read straight from the fake renderers' materials.
 */
#include "platform/scene/tween/shader_tween.h"

#include <gtest/gtest.h>

#include "platform/core/engine_fixture.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween/material_target.h"
#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace shader_tween_test {

// A renderer's own material instance.
class FakeRenderer : public Component, public MaterialTarget {
public:
    Material material;
    // Returns a reference, so what the tween writes lands in the field the tests read.
    Material& MaterialInstance() override { return material; }
};

const TestTypes kFakeRendererType([](TypeRegistry& r) { r.Component<FakeRenderer, Component>("FakeRenderer"); });

class ShaderTweenTest : public EngineFixture {
protected:
    ShaderTweenTest() {
        body = GameObject::Create("Body");
        tween = body->AddComponent<ShaderTween>();
        tween->colorName = "_ColorDim";
        tween->fromColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        tween->toColor = glm::vec4(1.0f, 0.5f, 0.0f, 1.0f);
        tween->duration = 0.5f;
        // Two renderers below the tween's object, one of them inactive.
        near = GameObject::Create("Mesh", &body->transform())->AddComponent<FakeRenderer>();
        GameObject* hidden = GameObject::Create("Hidden", &body->transform());
        far = hidden->AddComponent<FakeRenderer>();
        // The component is added before its object is switched off; the tween is expected to reach
        // it all the same.
        hidden->SetActive(false);
    }

    // The fixture keeps plain pointers and deletes none of them itself.
    GameObject* body = nullptr;
    ShaderTween* tween = nullptr;
    FakeRenderer* near = nullptr;
    FakeRenderer* far = nullptr;
};

TEST_F(ShaderTweenTest, SampleWritesTheColourIntoEveryMaterialBelow) {
    // A quarter second is half of the duration, so each channel is halfway between the two
    // colours: green is 0.5 * 0.5 = 0.25.
    tween->Sample(0.25f);
    for (FakeRenderer* r : {near, far}) {
        EXPECT_EQ(r->material.GetColor("_ColorDim", glm::vec4(-1.0f)), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
        EXPECT_FALSE(r->material.HasProperty("_BaseColor")) << "only the named colour changes";
    }
    tween->Sample(3.0f);
    EXPECT_EQ(near->material.GetColor("_ColorDim"), tween->toColor) << "times past the end hold the end";
    // Sampling sets the look for one moment and does not start the tween.
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(ShaderTweenTest, EmissionWithACurveRisesAndFalls) {
    tween->property = ShaderProperty::Emission;
    tween->fromValue = 0.0f;
    tween->toValue = 0.8f;
    tween->useCurve = true;
    // The curve replaces the plain run from 0 to 1. At 0.25 s progress is 0.5, where the curve is
    // 1 and emission reaches 0.8; at 0.5 s the curve is back at 0, and so is the emission.
    tween->curve = AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f), Keyframe(1.0f, 0.0f)});
    struct Case {
        float time, emission;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.8f}, Case{0.5f, 0.0f}}) {
        tween->Sample(c.time);
        EXPECT_NEAR(near->material.emission, c.emission, 1e-6f) << "at " << c.time;
    }
    EXPECT_FALSE(near->material.HasProperty("_ColorDim"));
}

TEST_F(ShaderTweenTest, PlayForwardRunsFromTheStartToTheEnd) {
    tween->ease = Ease::InQuad;
    // Leaves a colour other than the start behind, so the next check proves that PlayForward goes
    // back and writes the start at once, before a frame has run.
    tween->Sample(0.4f);
    tween->PlayForward();
    EXPECT_EQ(near->material.GetColor("_ColorDim"), tween->fromColor);
    EXPECT_TRUE(tween->IsPlaying());
    // Two frames of 0.125 s bring progress to 0.5, which InQuad eases to 0.25, so red is 0.25 and
    // green 0.25 * 0.5 = 0.125. Two more reach the full half second, where the tween stops by
    // itself.
    Frames(2, 0.125);
    EXPECT_EQ(near->material.GetColor("_ColorDim"), glm::vec4(0.25f, 0.125f, 0.0f, 1.0f));
    Frames(2, 0.125);
    EXPECT_EQ(near->material.GetColor("_ColorDim"), tween->toColor);
    EXPECT_FALSE(tween->IsPlaying());
}

}  // namespace shader_tween_test
