// Sprites and world texts fade with distance from the camera as the scene's fog does.
#include <gtest/gtest.h>

#include <vector>

#include "feedback/sprite_fog.h"
#include "feedback/text_fog.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/graphics/sprite_renderer.h"
#include "platform/scene/ui/text_label.h"
#include "ui/ui_types.h"

namespace fog_fader_test {

// Checks that sprites and labels lose opacity in a straight line between the fog's start and end
// distances. The fixture sets up a main camera and fog from 10 to 30, and PlaceAt adds one faded
// sprite and one faded label per call. Tests place their objects, run frames so the faders can
// act, then read the alphas back by index.
class FogFaderTest : public EngineFixture {
protected:
    FogFaderTest() {
        RegisterGameTypes();
        GameObject* camera = GameObject::Create("Camera");
        camera->tag = "MainCamera";
        // At the same height as the objects placed below, so the distance to each is exactly its
        // offset along one axis.
        camera->transform().SetPosition({0.0f, 5.0f, 0.0f});
        camera->AddComponent<Camera>();
        fog = GameObject::Create("Look")->AddComponent<RenderSettings>();
        fog->fogStartDistance = 10.0f;
        fog->fogEndDistance = 30.0f;
    }
    // A faded sprite and a faded label `distance` away from the camera.
    void PlaceAt(float distance) {
        GameObject* sprite = GameObject::Create("Sprite");
        sprite->transform().SetPosition({0.0f, 5.0f, distance});
        SpriteRenderer* renderer = sprite->AddComponent<SpriteRenderer>();
        renderer->color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
        sprite->AddComponent<SpriteFog>();
        sprites.push_back(renderer);

        GameObject* text = GameObject::Create("Text");
        // The sprite lies along z and the label along x, so both agree only if distance is
        // measured in a straight line, not along a single axis.
        text->transform().SetPosition({distance, 5.0f, 0.0f});
        labels.push_back(text->AddComponent<TextLabel>());
        text->AddComponent<TextFog>();
    }

    RenderSettings* fog = nullptr;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextLabel*> labels;
};

TEST_F(FogFaderTest, OpaqueAtTheFogsStartGoneAtItsEnd) {
    const float distances[] = {2.0f, 10.0f, 15.0f, 20.0f, 30.0f, 45.0f};
    // Between the ends alpha is (30 - distance) / 20: 15 gives 0.75 and 20 gives 0.5. Nearer than
    // 10 it holds at 1, beyond 30 at 0.
    const float alphas[] = {1.0f, 1.0f, 0.75f, 0.5f, 0.0f, 0.0f};
    for (float d : distances) PlaceAt(d);
    Frames(2);
    for (size_t i = 0; i < std::size(distances); ++i) {
        SCOPED_TRACE("distance " + std::to_string(distances[i]));
        EXPECT_NEAR(sprites[i]->color.a, alphas[i], 1e-5f);
        EXPECT_NEAR(labels[i]->alpha, alphas[i], 1e-5f);
        EXPECT_EQ(glm::vec3(sprites[i]->color), glm::vec3(0.2f, 0.4f, 0.6f)) << "the colour itself stays";
    }
}

TEST_F(FogFaderTest, FogWithoutDepthHidesEverything) {
    // Equal distances leave a range of zero to divide by; the expected result is alpha 0 on both
    // sides of 20, at 5 as well as at 40.
    fog->fogStartDistance = fog->fogEndDistance = 20.0f;
    PlaceAt(5.0f);
    PlaceAt(40.0f);
    Frames(2);
    for (size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i]->color.a, 0.0f);
        EXPECT_EQ(labels[i]->alpha, 0.0f);
    }
}

}  // namespace fog_fader_test
