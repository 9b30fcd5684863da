// Swipe recognition from the mouse or the first touch: strictly longer than the threshold, the
// longer axis decides (a tie is horizontal), and the next swipe is measured from the last one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/type_registration.h"
#include "runner/swipe_detector.h"
#include "test_types.h"
#include "ui/ui_types.h"

namespace swipe_detector_test {

// Stands where the scene's listeners of swipeEvent would.
class SwipeLog : public Component {
public:
    // Directions in the order the event fired; a test that checks several drags clears it between
    // them.
    std::vector<SwipeDirection> seen;
    // The direction arrives as a plain int and is cast back, so the tests can compare against the
    // enum's names.
    void Record(int direction) { seen.push_back(static_cast<SwipeDirection>(direction)); }
    static void Methods(MethodTable& m) { m.Add("Record", &SwipeLog::Record); }
};

using E = InputState::EventKind;
using D = SwipeDirection;
using Swipes = std::vector<SwipeDirection>;

// Constructed before main runs, so the registration is already waiting when the suite registers
// test types and then freezes the list.
const TestTypes kSwipeDetectorTestTypes([](TypeRegistry& r) { r.Component<SwipeLog, Component>("SwipeLog"); });

// A screen 1000 pixels wide and a threshold of a quarter of it: 250 pixels.
class SwipeDetectorTest : public EngineFixture {
protected:
    // The log is added before the detector so that it can be handed to swipeEvent as the listener,
    // and one frame passes before any test queues input.
    SwipeDetectorTest() {
        RegisterGameTypes();
        engine.input().SetScreenSize({1000, 2000});
        GameObject* object = GameObject::Create("Swipes");
        log = object->AddComponent<SwipeLog>();
        detector = object->AddComponent<SwipeDetector>();
        detector->distanceForSwipe = 0.25f;
        detector->swipeEvent.Add(log, "Record");
        Frames(1);
    }
    // Queues one event and runs one frame, so the detector meets each position in a frame of its
    // own.
    void Step(E kind, glm::vec2 at) {
        engine.input().Queue({kind, at, ""});
        Frames(1);
    }

    SwipeLog* log = nullptr;
    SwipeDetector* detector = nullptr;
};

TEST_F(SwipeDetectorTest, TheDetectorRegistersItself) { EXPECT_EQ(SwipeDetector::instance().TryGet(), detector); }

TEST_F(SwipeDetectorTest, ADragIsASwipeWhenStrictlyLongerThanTheThresholdAlongItsLongerAxis) {
    // Exactly 250 gives nothing and 251 does. Vertical drags use the same 250, not a quarter of
    // the height. (249, 249) gives nothing although its diagonal is about 352, so the axes are
    // measured separately.
    const struct {
        glm::vec2 travel;
        Swipes expected;
    } cases[] = {
        {{250, 0}, {}},           {{0, -250}, {}},          {{251, 0}, {D::Right}},    {{-251, 0}, {D::Left}},
        {{0, 251}, {D::Up}},      {{0, -251}, {D::Down}},   {{300, 300}, {D::Right}},  {{-300, -300}, {D::Left}},
        {{200, -260}, {D::Down}}, {{260, -259}, {D::Right}}, {{249, 249}, {}},
    };
    for (const auto& c : cases) {
        log->seen.clear();
        const glm::vec2 from{300, 800};
        Step(E::PointerDown, from);
        Step(E::PointerMove, from + c.travel);
        // The release repeats the last position and adds no travel, so a swipe already reported by
        // the move must not be reported twice.
        Step(E::PointerUp, from + c.travel);
        EXPECT_EQ(log->seen, c.expected) << c.travel.x << ", " << c.travel.y;
    }
}

TEST_F(SwipeDetectorTest, OneLongDragGivesASwipeForEveryThresholdTravelledAndTheReleaseMayAddOne) {
    Step(E::PointerDown, {100, 500});
    // 260 from the press is over 250, so this swipes and measuring starts again at x = 360.
    Step(E::PointerMove, {360, 500});
    EXPECT_EQ(log->seen, Swipes{D::Right});
    Step(E::PointerMove, {500, 500});  // 140 from the last swipe
    EXPECT_EQ(log->seen, Swipes{D::Right});
    // 620 - 360 = 260 gives the second swipe, and the release at 900, another 280 on, gives the
    // third.
    Step(E::PointerMove, {620, 500});
    Step(E::PointerUp, {900, 500});
    EXPECT_EQ(log->seen, (Swipes{D::Right, D::Right, D::Right}));
}

TEST_F(SwipeDetectorTest, DetectingAfterReleaseReportsTheWholeDragOnceFromThePressPoint) {
    detector->detectSwipeAfterRelease = true;
    Step(E::PointerDown, {100, 500});
    Step(E::PointerMove, {700, 500});
    Step(E::PointerMove, {700, 900});
    EXPECT_TRUE(log->seen.empty());
    // From the press this is 600 across and 300 up, so Right; from the last move it would be only
    // 100 down, too short for a swipe.
    Step(E::PointerUp, {700, 800});
    EXPECT_EQ(log->seen, Swipes{D::Right});
}

TEST_F(SwipeDetectorTest, OnAMobilePlatformTheFirstTouchSwipes) {
    engine.input().SetMobilePlatform(true);
    Step(E::TouchBegin, {100, 100});
    // 300 across gives Right; the next move is then measured from here, 320 up, and gives Up.
    Step(E::TouchMove, {400, 100});
    Step(E::TouchMove, {400, 420});
    Step(E::TouchEnd, {400, 420});
    EXPECT_EQ(log->seen, (Swipes{D::Right, D::Up}));

    log->seen.clear();
    Step(E::TouchBegin, {100, 100});
    Frames(3);  // a finger resting still
    Step(E::PointerDown, {100, 100});
    Step(E::PointerMove, {900, 100});  // the mouse does not count here
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(SwipeDetectorTest, OnAMobilePlatformDetectingAfterReleaseWaitsForTheFingerToLift) {
    engine.input().SetMobilePlatform(true);
    detector->detectSwipeAfterRelease = true;
    Step(E::TouchBegin, {100, 100});
    Step(E::TouchMove, {400, 100});
    // The same path gives two swipes in the test above; here nothing may be reported until the
    // touch ends.
    Step(E::TouchMove, {400, 420});
    EXPECT_TRUE(log->seen.empty());
    Step(E::TouchEnd, {400, 420});
    EXPECT_EQ(log->seen, Swipes{D::Up});  // 320 up against 300 across, from the touch's start
}

}  // namespace swipe_detector_test
