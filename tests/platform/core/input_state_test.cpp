// The frame's input as the game reads it: no movement lost between frames, a touch's every
// phase shown, only the first finger followed, and each drag part placed in time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/input_state.h"

namespace {

using Kind = InputState::EventKind;

// What the first touch shows in one frame.
struct Shown {
    int count;
    TouchPhase phase;
    float dx;  // deltaPosition.x
};

struct TouchCase {
    const char* name;
    std::vector<std::vector<InputState::Event>> frames;  // each frame's events
    std::vector<Shown> shown;                            // what each frame shows
};

void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.name; }

class TouchFrames : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchFrames, ShowEveryPhaseAndAllTheMovement) {
    const TouchCase& c = GetParam();
    InputState input;
    for (size_t f = 0; f < c.shown.size(); ++f) {
        if (f < c.frames.size())
            for (const InputState::Event& e : c.frames[f]) input.Queue(e);
        input.BeginFrame();
        const Shown& want = c.shown[f];
        ASSERT_EQ(input.touchCount(), want.count) << "frame " << f;
        if (want.count == 0) continue;
        EXPECT_EQ(input.GetTouch(0).phase, want.phase) << "frame " << f;
        EXPECT_EQ(input.GetTouch(0).deltaPosition.x, want.dx) << "frame " << f;
        float parts = 0.0f;
        for (const InputState::DragPart& p : input.touchDragParts()) parts += p.delta.x;
        EXPECT_EQ(parts, want.dx) << "frame " << f << ": the parts add up to the movement";
    }
}

InputState::Event Begin(float x, int finger = 0) { return {Kind::TouchBegin, {x, 0}, {}, finger}; }
InputState::Event Move(float x, int finger = 0) { return {Kind::TouchMove, {x, 0}, {}, finger}; }
InputState::Event End(float x, int finger = 0) { return {Kind::TouchEnd, {x, 0}, {}, finger}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchFrames,
    ::testing::Values(
        TouchCase{"DownThenMoves", {{Begin(10)}, {Move(15), Move(20)}, {}, {End(25)}},
                  {{1, TouchPhase::Began, 0}, {1, TouchPhase::Moved, 10}, {1, TouchPhase::Stationary, 0}, {1, TouchPhase::Ended, 5}, {0, TouchPhase::Ended, 0}}},
        TouchCase{"DownAndMoveInOneFrame", {{Begin(10), Move(40)}}, {{1, TouchPhase::Began, 30}, {1, TouchPhase::Stationary, 0}}},
        TouchCase{"BeganAndEndedInOneFrame", {{Begin(10), Move(30), End(50)}},
                  {{1, TouchPhase::Began, 40}, {1, TouchPhase::Ended, 0}, {0, TouchPhase::Ended, 0}}},
        // The next touch waits a frame, so the end of the one before is shown first.
        TouchCase{"TwoTapsInOneFrame", {{Begin(10), End(10), Begin(90), Move(95)}},
                  {{1, TouchPhase::Began, 0}, {1, TouchPhase::Ended, 0}, {1, TouchPhase::Began, 5}, {1, TouchPhase::Stationary, 0}}},
        // A finger whose end was lost comes down again: a new touch, no jump from the old place.
        TouchCase{"AnEndLost", {{Begin(10)}, {Move(20)}, {Begin(300)}, {Move(310)}},
                  {{1, TouchPhase::Began, 0}, {1, TouchPhase::Moved, 10}, {1, TouchPhase::Began, 0}, {1, TouchPhase::Moved, 10}}},
        TouchCase{"ASecondFingerIsNotFollowed", {{Begin(10)}, {Begin(200, 1), Move(20), Move(300, 1)}, {End(20), Move(400, 1)}, {Move(500, 1), End(500, 1)}},
                  {{1, TouchPhase::Began, 0}, {1, TouchPhase::Moved, 10}, {1, TouchPhase::Ended, 0}, {0, TouchPhase::Ended, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MouseFrames, ThePressFramesMovementCountsAndAPressIsPlacedWhereItCameDown) {
    InputState input;
    input.Queue({Kind::PointerDown, {100, 50}, {}});
    input.Queue({Kind::PointerMove, {130, 50}, {}});
    input.BeginFrame();
    ASSERT_EQ(input.mouseDragParts().size(), 1u);
    EXPECT_EQ(input.mouseDragParts()[0].delta.x, 30.0f);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 50));
    input.Queue({Kind::PointerMove, {150, 50}, {}});
    input.Queue({Kind::PointerUp, {170, 50}, {}});
    input.Queue({Kind::PointerMove, {400, 50}, {}});  // released: no drag
    input.BeginFrame();
    float dragged = 0.0f;
    for (const InputState::DragPart& p : input.mouseDragParts()) dragged += p.delta.x;
    EXPECT_EQ(dragged, 40.0f);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(400, 50));
}

// An event's time against the clock the frame starts from: how long before the frame it
// happened, negative within the time the frame stands for, 0 when either is not known.
TEST(DragParts, KnowWhenTheyHappened) {
    InputState input;
    input.Queue({Kind::TouchBegin, {0, 0}, {}, 0, 9.90});
    input.Queue({Kind::TouchMove, {10, 0}, {}, 0, 9.95});
    input.Queue({Kind::TouchMove, {30, 0}, {}, 0, 10.01});
    input.Queue({Kind::TouchMove, {60, 0}, {}});
    input.Queue({Kind::TouchMove, {70, 0}, {}, 0, 3.0});  // a stale stamp counts as at most a quarter second
    input.SetClock(10.0);
    input.BeginFrame();
    const auto parts = input.touchDragParts();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_NEAR(parts[0].early, 0.05f, 1e-6f);
    EXPECT_NEAR(parts[1].early, -0.01f, 1e-6f);
    EXPECT_EQ(parts[2].early, 0.0f);
    EXPECT_EQ(parts[3].early, 0.25f);
    input.SetClock(-1.0);
    input.Queue({Kind::TouchMove, {80, 0}, {}, 0, 10.02});
    input.BeginFrame();
    ASSERT_EQ(input.touchDragParts().size(), 1u);
    EXPECT_EQ(input.touchDragParts()[0].early, 0.0f);
}

}  // namespace
