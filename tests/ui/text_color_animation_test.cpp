// A label pulsing between two colours on game time.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"
#include "ui/text_color_animation.h"

namespace text_color_animation_test {

class TextColorAnimationTest : public GameFixture {
protected:
    TextColorAnimationTest() : GameFixture(kGameplay, 0.01) {}
    TextLabel& Pulsing() {
        GameObject* hint = GameObject::Create("Hint");
        TextLabel* label = hint->AddComponent<TextLabel>();
        hint->AddComponent<TextColorAnimation>();
        return *label;
    }
};

// With the defaults: opaque white to transparent white in half a second and back in another
// (each turn holds the end colour for a frame).
TEST_F(TextColorAnimationTest, BlinksOncePerSecond) {
    TextLabel& label = Pulsing();
    RunFor(0.25);
    EXPECT_NEAR(label.color.a, 0.5f, 0.03f);
    double transparentAt = -1.0, opaqueAgainAt = -1.0;
    while (Time::time() < 1.2) {
        Frames(1);
        EXPECT_EQ(glm::vec3(label.color), glm::vec3(1.0f));
        if (transparentAt < 0.0 && label.color.a <= 1e-4f) transparentAt = Time::time();
        if (transparentAt >= 0.0 && opaqueAgainAt < 0.0 && label.color.a >= 1.0f - 1e-4f) opaqueAgainAt = Time::time();
    }
    EXPECT_NEAR(transparentAt, 0.5, 0.02);
    EXPECT_NEAR(opaqueAgainAt, 1.0, 0.04);
}

TEST_F(TextColorAnimationTest, SlowMotionSlowsThePulse) {
    TextLabel& label = Pulsing();
    Time::SetTimeScale(0.5f);
    RunFor(0.5);
    EXPECT_NEAR(label.color.a, 0.5f, 0.03f);
    RunFor(0.5);
    EXPECT_NEAR(label.color.a, 0.0f, 0.03f);
}

}  // namespace text_color_animation_test
