// World-to-interface placement and the pointer-over-interface test.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine_fixture.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/ui_helper.h"
#include "ui/ui_types.h"
#include "ui/update_ui_position.h"

namespace {

// The main camera at the origin looks along +z with a vertical field of view of 60 degrees on a
// 1080 x 1920 screen; at a depth of 10 the view's corners are (+-x, +-y, 10).
class UiHelperTest : public EngineFixture {
protected:
    // The angle is set here because Corner assumes it: the 30 degrees there are half of these 60.
    // The tag marks the camera that the conversion looks through.
    UiHelperTest() {
        RegisterGameTypes();
        GameObject* eye = GameObject::Create("Eye");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>()->fieldOfView = 60.0f;
    }
    RectTransform* Rect(const std::string& name, glm::vec2 size, Transform* parent = nullptr) {
        RectTransform* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
    // sx and sy run from -1 to 1 across the view. The upper right corner is 10 * tan(30) = 5.77 up
    // and 5.77 * 1080 / 1920 = 3.25 to the right.
    static glm::vec3 Corner(float sx, float sy) {
        const float y = 10.0f * std::tan(glm::radians(30.0f));
        return {sx * y * 1080.0f / 1920.0f, sy * y, 10.0f};
    }
    // x and y pass through the projection and get a tolerance; z must come back as exactly 0, with
    // no trace of the point's depth.
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-2f);
        EXPECT_NEAR(actual.y, expected.y, 1e-2f);
        EXPECT_EQ(actual.z, 0.0f);
    }
};

TEST_F(UiHelperTest, AWorldPointBecomesAnOffsetFromTheRectanglesCentre) {
    // The expected value is the point's viewport position less one half, times the rectangle's
    // size, so it counts from the centre. Corner(0.5, 0) sits at 0.75 across: 0.25 * 800 = 200.
    // The point at depth 55 is on the axis, where distance changes nothing.
    const struct {
        glm::vec3 world;
        glm::vec2 size;
        glm::vec3 expected;
    } cases[] = {
        {{0, 0, 10}, {800, 400}, {0, 0, 0}},          {{0, 0, 55}, {300, 900}, {0, 0, 0}},
        {Corner(1, 1), {800, 400}, {400, 200, 0}},    {Corner(-1, -1), {800, 400}, {-400, -200, 0}},
        {Corner(1, -1), {300, 900}, {150, -450, 0}},  {Corner(0.5f, 0), {800, 400}, {200, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y << ", " << c.world.z << " on " << c.size.x << " x " << c.size.y);
        ExpectNear(UIHelper::ConvertWorldPositionToUIPosition(c.world, *Rect("Frame", c.size)), c.expected);
    }
}

TEST_F(UiHelperTest, AnElementFollowsItsWorldObjectWithItsOffset) {
    RectTransform* frame = Rect("Frame", {800, 400});
    RectTransform* label = Rect("Label", {50, 50}, &frame->transform());
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 0, 10});
    auto* follow = label->gameObject().AddComponent<UpdateUIPosition>();
    follow->worldObject = &target->transform();
    follow->canvasRect = frame;
    follow->offset = {0, 100};
    Frames(1);
    ExpectNear(glm::vec3(label->anchoredPosition, 0.0f), {0, 100, 0});
    // The follower places the label during a frame, so the target is moved first and a frame run
    // after it. The corner gives (400, 200) and the offset lifts that to (400, 300).
    target->transform().SetPosition(Corner(1, 1));
    Frames(1);
    ExpectNear(glm::vec3(label->anchoredPosition, 0.0f), {400, 300, 0});
}

// A follower missing one of its companions says which, on its object, and stops; never a crash.
TEST_F(UiHelperTest, AFollowerWithoutItsRectanglesLogsAndStops) {
    const struct {
        const char* missing;
        bool ownRect, canvasRect, worldObject;
    } cases[] = {{"a RectTransform on its own object", false, true, true},
                 {"its canvasRect", true, false, true},
                 {"its worldObject", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        Log::ClearJournal();
        RectTransform* frame = Rect("Frame", {800, 600});
        GameObject* label = GameObject::Create("Label", &frame->transform());
        if (c.ownRect) label->AddComponent<RectTransform>();
        GameObject* target = GameObject::Create("Target");
        auto* follow = label->AddComponent<UpdateUIPosition>();
        if (c.worldObject) follow->worldObject = &target->transform();
        if (c.canvasRect) follow->canvasRect = frame;
        // Three frames but one message: the follower disables itself when it finds the gap, so the
        // log is not filled on every frame.
        Frames(3);
        EXPECT_EQ(CountLog(LogLevel::Error, {"Frame/Label", c.missing}), 1) << JournalText();
        EXPECT_EQ(CountLog(LogLevel::Exception), 0) << JournalText();
        EXPECT_FALSE(follow->enabled());
        // The next row builds objects of the same names, so these are destroyed and given a frame
        // to go.
        GameObject::Destroy(&frame->gameObject());
        GameObject::Destroy(target);
        Frames(1);
    }
}

// A button covers pixels 100..300 both ways on a canvas as big as the screen.
TEST_F(UiHelperTest, ThePointerIsOverTheInterfaceWhenTheMouseOrElseTheFirstTouchIsOverAnElement) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* box = Rect("Button", {200, 200}, &canvas->transform());
    // With anchors and pivot at the lower left, anchoredPosition is the place of the button's own
    // lower left corner.
    box->anchorMin = box->anchorMax = box->pivot = {0, 0};
    box->anchoredPosition = {100, 100};
    box->gameObject().AddComponent<Image>();
    box->gameObject().AddComponent<Button>();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    // Input is queued and then read by a frame, so IsOverUI can be asked once this returns.
    auto at = [&](InputState::EventKind kind, glm::vec2 pixel) {
        engine.input().Queue({kind, pixel, ""});
        Frames(1);
    };

    at(InputState::EventKind::PointerMove, {200, 200});
    EXPECT_TRUE(UIHelper::IsOverUI());
    at(InputState::EventKind::PointerMove, {500, 900});
    EXPECT_FALSE(UIHelper::IsOverUI());
    // The mouse still rests at (500, 900), off the button, so the touch alone must make this true.
    at(InputState::EventKind::TouchBegin, {150, 250});
    EXPECT_TRUE(UIHelper::IsOverUI());
    at(InputState::EventKind::TouchEnd, {150, 250});
    Frames(1);

    // Without an event system nothing counts as over the interface.
    at(InputState::EventKind::PointerMove, {200, 200});
    // The pointer is back over the button, so the lost event system is the one cause left for a
    // false answer.
    GameObject::Destroy(events);
    Frames(1);
    EXPECT_FALSE(UIHelper::IsOverUI());
}

}  // namespace
