// The steering hints: the hand placed over a world point and sliding in a swipe direction, and
// the endless figure-eight.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/engine_fixture.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/rect_transform.h"
#include "ui/tutorial_hand.h"
#include "ui/tutorial_movement.h"
#include "ui/ui_types.h"

namespace tutorial_test {

// Runs the two tutorial hints through engine frames and checks where they end up. The hand tests
// turn a viewport point into a world point at kDepth, pass it to AnimateHandPosition, and read
// back the hand's anchored position and the ends that the call wrote into its tween player. Those
// differ by kOffset until the slide takes over the position, so some checks come straight after
// the call and others after a run of frames. The figure-eight tests advance the clock by a summed
// time and compare the dot's local position with its expected marks.
constexpr float kDepth = 10.0f;
const glm::vec2 kCanvas{1080.0f, 1920.0f};  // the screen matches the reference resolution
const glm::vec2 kOffset{12.0f, -30.0f};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

// A camera at the origin looking along +z, a canvas, and the hand on it with a half-second slide.
class TutorialHandTest : public EngineFixture {
protected:
    // Game types are registered before components are added, and the hand's references are wired
    // before the closing frame, since that is its first frame and the tests start from the state
    // it leaves.
    TutorialHandTest() {
        RegisterGameTypes();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->gameObject().tag = "MainCamera";
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* canvasRect = canvas->AddComponent<RectTransform>();
        GameObject* handObject = GameObject::Create("Hand", &canvas->transform());
        handRect = handObject->AddComponent<RectTransform>();
        slide = handObject->AddComponent<TweenPlayer>();
        Tween tween;
        // The tween gets a kind and a length but no end points; AnimateHandPosition writes those,
        // and the tests read them through FirstStart and FirstEnd.
        tween.kind = TweenKind::AnchoredPosition;
        tween.duration = 0.5f;
        slide->tweens.push_back(tween);
        hand = handObject->AddComponent<TutorialHand>();
        hand->canvasRect = canvasRect;
        hand->positionTween = slide;
        hand->offset = kOffset;
        Frames(1);
    }

    // The world point at depth kDepth that shows at viewport point (vx, vy).
    glm::vec3 WorldAt(float vx, float vy) const {
        // fieldOfView is the vertical angle, so half of it gives the half height and the aspect
        // ratio the half width. At 60 degrees on a 1080 x 1920 screen that is 10 * tan(30) = 5.77
        // and 3.25.
        float halfHeight = kDepth * std::tan(glm::radians(camera->fieldOfView) / 2.0f);
        float halfWidth = halfHeight * camera->aspect();
        return {(2.0f * vx - 1.0f) * halfWidth, (2.0f * vy - 1.0f) * halfHeight, kDepth};
    }
    glm::vec2 HandAt() const { return handRect->anchoredPosition; }

    Camera* camera = nullptr;
    TutorialHand* hand = nullptr;
    RectTransform* handRect = nullptr;
    TweenPlayer* slide = nullptr;
};

TEST_F(TutorialHandTest, TheHandStartsHiddenAndIsStillFound) {
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_EQ(&TutorialHand::Instance(), hand);
}

TEST_F(TutorialHandTest, TheHandShowsOverTheWorldPointPlusTheOffset) {
    const struct {
        const char* where;
        glm::vec2 viewport;
        glm::vec2 placed;  // before the offset
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.0f, 0.0f}},
        {"lower left", {0.0f, 0.0f}, -kCanvas / 2.0f},
        {"upper right", {1.0f, 1.0f}, kCanvas / 2.0f},
        {"lower right", {1.0f, 0.0f}, {kCanvas.x / 2.0f, -kCanvas.y / 2.0f}},
        {"a quarter in", {0.25f, 0.75f}, {-kCanvas.x / 4.0f, kCanvas.y / 4.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        hand->AnimateHandPosition(WorldAt(c.viewport.x, c.viewport.y), SwipeDirection::Up);
        EXPECT_TRUE(hand->gameObject().activeSelf());
        // No frame has run since the call, so the offset is still in the hand's position. For the
        // lower left the hand stands at (-528, -990) while the slide starts at (-540, -960).
        ExpectNear(HandAt(), c.placed + kOffset);
        ExpectNear(glm::vec2(slide->FirstStart()), c.placed);
    }
}

TEST_F(TutorialHandTest, TheSlideRunsFromThePointByTheDistanceInTheSwipeDirectionWithoutTheOffset) {
    // Viewport 0.25 is halfway from the centre to the edge, a quarter of the canvas: (-270, -480).
    const glm::vec2 p = -kCanvas / 4.0f;
    const struct {
        SwipeDirection direction;
        glm::vec2 step;
    } cases[] = {{SwipeDirection::Right, {5.0f, 0.0f}},
                 {SwipeDirection::Left, {-5.0f, 0.0f}},
                 {SwipeDirection::Up, {0.0f, 5.0f}},
                 {SwipeDirection::Down, {0.0f, -5.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        hand->AnimateHandPosition(WorldAt(0.25f, 0.25f), c.direction);
        ExpectNear(glm::vec2(slide->FirstStart()), p);
        ExpectNear(glm::vec2(slide->FirstEnd()), p + c.step);
        EXPECT_EQ(slide->FirstStart().z, 0.0f);
        EXPECT_EQ(slide->FirstEnd().z, 0.0f);
        EXPECT_TRUE(slide->IsPlaying());
        // Thirty frames play the half-second slide to its end. The tween now sets the position, so
        // the offset is gone: swiping right ends at (-265, -480).
        Frames(30);
        ExpectNear(HandAt(), p + c.step);
    }
}

TEST_F(TutorialHandTest, ABadDirectionIsRejectedAndLeavesTheHandShownAtItsStart) {
    hand->AnimateHandPosition(WorldAt(0.5f, 0.5f), SwipeDirection::Right);
    Frames(30);
    ASSERT_FALSE(slide->IsPlaying());
    const glm::vec2 p = -kCanvas / 4.0f;
    // 7 is none of the four directions. The throw comes after the hand is activated and the start
    // written, but before the end is written or the slide played, so start and end then belong to
    // different calls.
    EXPECT_THROW(hand->AnimateHandPosition(WorldAt(0.25f, 0.25f), static_cast<SwipeDirection>(7)), std::invalid_argument);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    ExpectNear(glm::vec2(slide->FirstStart()), p);
    ExpectNear(glm::vec2(slide->FirstEnd()), {5.0f, 0.0f});  // the last good slide's end
    EXPECT_FALSE(slide->IsPlaying());
}

TEST_F(TutorialHandTest, StopHidesTheHandAndRewindsItsSlide) {
    hand->AnimateHandPosition(WorldAt(0.25f, 0.25f), SwipeDirection::Right);
    // Ten of the slide's thirty frames leave the hand away from its start, so the last check tells
    // a rewind from a mere stop.
    Frames(10);
    hand->Stop();
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FALSE(slide->IsPlaying());
    ExpectNear(HandAt(), -kCanvas / 4.0f);  // the slide's start, where time 0 puts it
}

class TutorialMovementTest : public EngineFixture {
protected:
    TutorialMovementTest() {
        RegisterGameTypes();
        GameObject* parent = GameObject::Create("Hint");
        // Read in world space the first mark would be (102, 50, 7) instead of (2, 0, 0), so mixing
        // up the two spaces fails.
        parent->transform().SetLocalPosition({100.0f, 50.0f, 7.0f});  // the figure is drawn in the parent's space
        movement = GameObject::Create("Dot", &parent->transform())->AddComponent<TutorialMovement>();
    }
    // Frames whose game time sums to `seconds`, each short enough not to be clamped.
    void RunFor(double seconds) {
        // The longest stretch asked for here, pi / 2 seconds, makes frames of about 0.2 s. A time
        // of zero still runs eight frames.
        for (int i = 0; i < 8; ++i) engine.Frame(seconds / 8.0);
    }
    glm::vec3 At() const { return movement->transform().localPosition(); }

    TutorialMovement* movement = nullptr;
};

TEST_F(TutorialMovementTest, TheDefaultFigureEightPassesItsMarks) {
    constexpr double pi = std::numbers::pi;
    engine.Frame(0.0);  // its first frame, at time 0
    // The marks fit x = 2 cos u / (1 + sin^2 u) and y = 2 sin u cos u / (1 + sin^2 u). At pi / 4
    // the divisor is 1.5, giving 4/3 cos(pi / 4) and 2/3; at 2 pi the loop closes.
    const struct {
        double u;  // the path parameter reached (speed 2: u = 2 t)
        glm::vec2 at;
    } marks[] = {
        {0.0, {2.0f, 0.0f}},
        {pi / 4.0, {static_cast<float>(4.0 / 3.0 * std::cos(pi / 4.0)), 2.0f / 3.0f}},
        {pi / 2.0, {0.0f, 0.0f}},
        {pi, {-2.0f, 0.0f}},
        {2.0 * pi, {2.0f, 0.0f}},
    };
    double u = 0.0;
    for (const auto& m : marks) {
        RunFor((m.u - u) / 2.0);
        u = m.u;
        SCOPED_TRACE(u);
        EXPECT_NEAR(At().x, m.at.x, 1e-4f);
        EXPECT_NEAR(At().y, m.at.y, 1e-4f);
        EXPECT_EQ(At().z, 0.0f);
    }
}

TEST_F(TutorialMovementTest, ItFollowsTheScaledClockAndItsAuthoredShape) {
    movement->radiusX = 3.0f;
    movement->radiusY = 6.0f;
    movement->speed = 1.0f;
    // Speed 1 makes u equal to the elapsed seconds, so this stops at pi / 4, where the expected
    // point is about (1.41, 2).
    RunFor(std::numbers::pi / 4.0);
    EXPECT_NEAR(At().x, 3.0f * 2.0f / 3.0f * std::cos(std::numbers::pi / 4.0), 1e-4f);
    EXPECT_NEAR(At().y, 6.0f * 2.0f / 3.0f * 0.5f, 1e-4f);

    glm::vec3 frozen = At();
    Time::SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_EQ(At(), frozen);
}

// A hand that lacks its rectangles is not shown and says why; nothing crashes.
TEST_F(TutorialHandTest, AHandWithoutItsRectanglesLogsAndStaysHidden) {
    hand->canvasRect = Ref<RectTransform>();
    hand->AnimateHandPosition(WorldAt(0.5f, 0.5f), SwipeDirection::Right);
    EXPECT_EQ(CountLog(LogLevel::Error, {"Canvas/Hand", "its canvasRect"}), 1) << JournalText();

    GameObject* bare = GameObject::Create("Bare");
    auto* other = bare->AddComponent<TutorialHand>();
    other->canvasRect = handRect;
    Frames(1);
    other->AnimateHandPosition(WorldAt(0.5f, 0.5f), SwipeDirection::Right);
    EXPECT_EQ(CountLog(LogLevel::Error, {"Bare", "a RectTransform on its own object"}), 1) << JournalText();
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << JournalText();
}

}  // namespace tutorial_test
