// Steering: the horizontal drag moves the desired sideways offset, clamped to half the track's
// width, and the steered object glides toward it by the game time that passed.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "feedback/time_manager.h"
#include "game_fixture.h"
#include "platform/render/ui_shape.h"
#include "platform/scene/spline/track_spline.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "runner/player.h"
#include "runner/player_control.h"

namespace {

// The component's own gains: 20 m per screen width dragged (54 px of the 1080 make a metre),
// keys 12.5 m/s, and a glide of 1 - e^(-10/60) of the gap per 1/60 s frame; the road is 8 wide.
constexpr float kGlide = 0.15351827f;  // 1 - e^(-10/60)

class PlayerControlTest : public GameFixture {
protected:
    void Frames(int count) { GameFixture::Frames(count, 1.0 / 60.0); }
    void SetUp() override {
        Load("scenes/steering.json");
        road = GameObject::FindByPath("Road")->GetComponent<TrackSpline>();
        follower().SetSpline(road);
        follower().RebuildImmediate();
        Frames(1);
    }
    PlayerControl& control() { return *player().playerControl; }
    float desired() { return control().desiredLocal().x; }
    float offset() { return control().transform().localPosition().x; }
    void Press(float x) { Send(Event::PointerDown, {x, 900}); Frames(1); }
    void MoveTo(float x) { Send(Event::PointerMove, {x, 900}); Frames(1); }
    void Release(float x) { Send(Event::PointerUp, {x, 900}); Frames(1); }
    void SetWidth(float width) {
        for (auto& p : road->points) p.size = width;
        road->Rebuild();
    }

    TrackSpline* road = nullptr;
};

TEST_F(PlayerControlTest, AMouseDragMovesTheOffsetInProportionAndTheRunnerGlidesAfterIt) {
    Press(500);
    EXPECT_EQ(desired(), 0.0f);
    MoveTo(554);
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
    EXPECT_NEAR(offset(), kGlide, 1e-5f);
    Frames(1);  // held still
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
    EXPECT_NEAR(offset(), kGlide + (1.0f - kGlide) * kGlide, 1e-5f);
    MoveTo(446);
    EXPECT_NEAR(desired(), -1.0f, 1e-5f);
    Release(446);
    MoveTo(900);  // the button is up: moving the pointer steers nothing
    EXPECT_NEAR(desired(), -1.0f, 1e-5f);
    Frames(100);
    EXPECT_NEAR(offset(), -1.0f, 1e-4f);
}

// Whatever part of a press falls within one frame counts: the way from where it came down,
// and for a touch also its end.
struct OneFrameCase {
    const char* name;
    std::vector<std::pair<InputState::EventKind, float>> events;  // sent together, before one frame
    float metres;
};

class OneFramePresses : public PlayerControlTest, public ::testing::WithParamInterface<OneFrameCase> {};

TEST_P(OneFramePresses, MoveTheOffsetByAllTheirMovement) {
    for (const auto& [kind, x] : GetParam().events) Send(kind, {x, 900});
    Frames(1);
    EXPECT_NEAR(desired(), GetParam().metres, 1e-5f);
    Frames(2);  // the end of a touch shows a frame later and moves nothing more
    EXPECT_NEAR(desired(), GetParam().metres, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneFramePresses,
    ::testing::Values(OneFrameCase{"MouseDownAndMove", {{InputState::EventKind::PointerDown, 500}, {InputState::EventKind::PointerMove, 608}}, 2.0f},
                      OneFrameCase{"MouseDownMoveAndUp", {{InputState::EventKind::PointerDown, 500}, {InputState::EventKind::PointerMove, 554}, {InputState::EventKind::PointerUp, 608}}, 2.0f},
                      OneFrameCase{"TouchDownAndMove", {{InputState::EventKind::TouchBegin, 500}, {InputState::EventKind::TouchMove, 446}}, -1.0f},
                      OneFrameCase{"TouchFlick", {{InputState::EventKind::TouchBegin, 500}, {InputState::EventKind::TouchMove, 554}, {InputState::EventKind::TouchEnd, 662}}, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerControlTest, TheArrowKeysAndADMoveTheOffsetSteadily) {
    SendKey(Event::KeyDown, "right");
    Frames(12);  // 0.2 s at 12.5 m/s
    EXPECT_NEAR(desired(), 2.5f, 1e-4f);
    SendKey(Event::KeyUp, "right");
    SendKey(Event::KeyDown, "a");
    Frames(6);
    EXPECT_NEAR(desired(), 1.25f, 1e-4f);
    SendKey(Event::KeyUp, "a");
    Frames(120);
    EXPECT_NEAR(desired(), 1.25f, 1e-4f);
    EXPECT_NEAR(offset(), 1.25f, 1e-3f);
}

TEST_F(PlayerControlTest, TheOffsetStaysWithinHalfTheTracksWidth) {
    Press(500);
    MoveTo(800);  // over 5 m to the right
    EXPECT_EQ(desired(), 4.0f);
    MoveTo(900);
    EXPECT_EQ(desired(), 4.0f);
    Frames(200);
    EXPECT_NEAR(offset(), 4.0f, 1e-4f);
    MoveTo(-300);
    EXPECT_EQ(desired(), -4.0f);
}

TEST_F(PlayerControlTest, WhenTheTrackNarrowsTheRunnerGlidesInsideOnTheNextFrame) {
    Press(500);
    MoveTo(800);
    Release(800);
    Frames(300);
    ASSERT_NEAR(offset(), 4.0f, 1e-4f);
    SetWidth(2.0f);
    Frames(1);
    EXPECT_EQ(desired(), 1.0f);
    EXPECT_NEAR(offset(), 4.0f + (1.0f - 4.0f) * kGlide, 1e-4f);
}

TEST_F(PlayerControlTest, TouchTakesPrecedenceOverTheMouse) {
    Press(500);
    Send(Event::TouchBegin, {100, 900});
    Frames(1);
    Send(Event::TouchMove, {154, 900});
    Send(Event::PointerMove, {600, 900});
    Frames(1);
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
    Send(Event::TouchEnd, {154, 900});
    Frames(1);
    Frames(1);  // mouse alone again: it moved nothing since the last frame
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
}

// The game follows the first finger down; others neither steer nor take over when it lifts.
TEST_F(PlayerControlTest, ASecondFingerSteersNothing) {
    Send(Event::TouchBegin, {500, 900});
    Frames(1);
    engine.input().Queue({Event::TouchBegin, {200, 900}, "", 1});
    engine.input().Queue({Event::TouchMove, {900, 900}, "", 1});
    Send(Event::TouchMove, {554, 900});
    Frames(1);
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
    Send(Event::TouchEnd, {554, 900});
    engine.input().Queue({Event::TouchMove, {100, 900}, "", 1});
    Frames(2);
    engine.input().Queue({Event::TouchEnd, {100, 900}, "", 1});
    Frames(1);
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
}

TEST_F(PlayerControlTest, WithoutInputTheRotationEasesBackToNone) {
    control().transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Frames(1);
    EXPECT_NEAR(glm::degrees(glm::angle(control().transform().localRotation())), 90.0f * std::exp(-4.0f / 60.0f), 1e-2f);
    Frames(300);
    EXPECT_NEAR(glm::angle(control().transform().localRotation()), 0.0f, 1e-3f);
    EXPECT_EQ(desired(), 0.0f);
}

TEST_F(PlayerControlTest, ResetPutsTheRunnerOnTheCentreLineAtOnce) {
    Press(500);
    MoveTo(560);
    Frames(50);
    ASSERT_GT(offset(), 1.0f);
    control().Reset();
    EXPECT_EQ(control().transform().localPosition(), glm::vec3(0.0f));
    Frames(1);  // still held, nothing moves
    EXPECT_EQ(offset(), 0.0f);
    EXPECT_EQ(desired(), 0.0f);
}

TEST_F(PlayerControlTest, ADeadRunnerIsNotSteeredEvenWithSteeringOn) {
    player().currentPlayerState = PlayerState::Dead;
    Press(500);
    MoveTo(600);
    EXPECT_EQ(desired(), 0.0f);
    EXPECT_EQ(offset(), 0.0f);
}

// A drag across a tenth of the screen's width, by touch and by mouse, at three phone sizes:
// counted in reference units, it moves the runner the same distance on each.
struct ScreenCase {
    glm::ivec2 size;
};

class SteeringBySize : public PlayerControlTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SteeringBySize, ATenthOfTheScreenMovesTheRunnerTheSameDistance) {
    const glm::ivec2 size = GetParam().size;
    engine.input().SetScreenSize(size);
    SetWidth(12.0f);
    const float tenth = 0.1f * static_cast<float>(size.x);
    const float y = 0.5f * static_cast<float>(size.y);
    // A tenth of 20 m by mouse, then a tenth back by touch.
    Send(Event::PointerDown, {100, y});
    Frames(1);
    Send(Event::PointerMove, {100 + tenth, y});
    Frames(1);
    EXPECT_NEAR(desired(), 2.0f, 1e-4f);
    Send(Event::PointerUp, {100 + tenth, y});
    Frames(1);
    Send(Event::TouchBegin, {100, y});
    Frames(1);
    Send(Event::TouchMove, {100 - tenth, y});
    Frames(1);
    EXPECT_NEAR(desired(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Phones, SteeringBySize,
                         ::testing::Values(ScreenCase{{540, 960}}, ScreenCase{{1080, 1920}}, ScreenCase{{1170, 2532}}),
                         [](const auto& info) { return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y); });

TEST_F(PlayerControlTest, ADragDuringAHitStopMovesTheRunnerAsFarAsAtNormalSpeed) {
    auto* clock = GameObject::Create("Clock")->AddComponent<TimeManager>();
    Press(500);
    clock->SmallStop(1.0f, 0.05f);  // the time scale and the fixed step drop to a twentieth
    ASSERT_NEAR(Time::fixedDeltaTime(), 0.001f, 1e-6f);
    MoveTo(608);
    EXPECT_NEAR(desired(), 2.0f, 1e-4f);
}

// The gear of the play screen sits where a player might start a drag.
TEST_F(PlayerControlTest, ADragThatBeginsOnAControlNeverSteers) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->anchorMax = glm::vec2(1.0f);
    canvas->AddComponent<EventSystem>();
    GameObject* gear = GameObject::Create("Gear", &canvas->transform());
    auto* rect = gear->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f, 1.0f);
    rect->anchoredPosition = {90, -90};
    rect->sizeDelta = {130, 130};
    gear->AddComponent<Image>()->shape = UiShape::Gear;
    gear->AddComponent<Button>();
    Frames(1);

    Send(Event::PointerDown, {90, 1920 - 90});
    Frames(1);
    Send(Event::PointerMove, {600, 1920 - 90});
    Frames(1);
    EXPECT_EQ(desired(), 0.0f);
    Send(Event::PointerUp, {600, 1920 - 90});
    Frames(1);
    Press(500);  // the next drag begins on the track and steers as usual
    MoveTo(554);
    EXPECT_NEAR(desired(), 1.0f, 1e-5f);
}

}  // namespace
