// Labels as the renderer finds them in the world, and the paint they ask for.
#include "platform/scene/ui/text_label.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/ui_scene.h"

namespace {

// Each label apart from "Level" misses one condition: it has a RectTransform, its object is
// inactive, the component is disabled, or its object was destroyed. A frame runs between the
// destroy call and the walk.
TEST(TextLabel, WorldLabelsAreThoseWithoutARect) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    RectTransform* onUi = scene.AddRect(canvas->gameObject(), "OnUi", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    onUi->gameObject().AddComponent<TextLabel>()->text = "ui";
    TextLabel* level = GameObject::Create("Level")->AddComponent<TextLabel>();
    level->fontSize = 0.8f;
    level->alpha = 0.5f;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<TextLabel>();
    hidden->SetActive(false);
    GameObject::Create("Off")->AddComponent<TextLabel>()->SetEnabled(false);
    GameObject* gone = GameObject::Create("Gone");
    gone->AddComponent<TextLabel>();
    GameObject::Destroy(gone);
    scene.Frame();

    std::vector<const TextLabel*> world;
    TextLabel::ForEachInWorld(scene.engine, [&](const TextLabel& l) { world.push_back(&l); });
    // Compares addresses, so this checks both that nothing else was visited and that the visit
    // hands out the component itself.
    ASSERT_EQ(world, (std::vector<const TextLabel*>{level}));
    TextStyle style = world[0]->Style();
    EXPECT_FLOAT_EQ(style.size, 0.8f);
    EXPECT_FLOAT_EQ(style.color.a, 0.5f);

    // Another engine's labels are not this one's.
    {
        // Create takes no engine, so the test relies on the newest Engine being the one it creates
        // in. Were the new label put in the scene's engine, the count would be 2.
        Engine other;
        GameObject::Create("Elsewhere")->AddComponent<TextLabel>();
        int count = 0;
        TextLabel::ForEachInWorld(scene.engine, [&](const TextLabel&) { ++count; });
        EXPECT_EQ(count, 1);
    }
}

TEST(TextLabel, StyleScalesSizesAndFadesBothColours) {
    UiScene scene;
    TextLabel* label = GameObject::Create("Label")->AddComponent<TextLabel>();
    label->fontSize = 40;
    label->alpha = 0.5f;
    label->color = {1, 0.5f, 0, 0.8f};
    label->outlineColor = {0, 0, 1, 1};
    label->outline = -1;
    label->alignment = TextAlign::Left;
    // The size is 40 x 0.5 = 20. The text alpha is 0.8 x 0.5 x 0.5 = 0.2, from the colour, the
    // label and the argument, and the outline's is 1 x 0.5 x 0.5 = 0.25. The negative outline
    // width is raised to 0.
    TextStyle style = label->Style(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(style.size, 20);
    EXPECT_EQ(style.color, glm::vec4(1, 0.5f, 0, 0.2f));
    EXPECT_EQ(style.outlineColor, glm::vec4(0, 0, 1, 0.25f));
    EXPECT_FLOAT_EQ(style.outline, 0);
    EXPECT_EQ(style.align, TextAlign::Left);
    EXPECT_EQ(style.valign, TextVAlign::Middle);
}

}  // namespace
