/*
 * Gives UI tests a live engine, shortcuts for building a UI tree and a pointer to press it with.
 * The constructor registers the types and sets the screen size before it creates its first object,
 * a counter that buttons report to by default. The tree helpers build on each other, from a bare
 * rect up to an image with a button. Input is only queued by Send and takes effect when Frame
 * runs, so the click helpers alternate the two.
 */
#include "platform/scene/ui/ui_scene.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/platform_types.h"
#include "platform/scene/type_registration.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/image.h"
#include "test_types.h"

void ExpectPixels(const UiRect& actual, UiRect expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

namespace {
const TestTypes kUiSceneTypes([](TypeRegistry& r) { r.Component<ClickCounter, Component>("ClickCounter"); });
}  // namespace

// The name must match the one AddButton binds, since the click handler refers to the method by
// string.
void ClickCounter::Methods(MethodTable& m) { m.Add("Count", &ClickCounter::Count); }

UiScene::UiScene(glm::ivec2 screen) {
    Log::SetEcho(false);
    RegisterPlatformTypes();
    engine.input().SetScreenSize(screen);
    counter_ = GameObject::Create("Counter")->AddComponent<ClickCounter>();
}

// The body runs before the engine member is destroyed, so the log echo is already back on while
// the engine shuts down.
UiScene::~UiScene() { Log::SetEcho(true); }

Canvas* UiScene::AddCanvas(const std::string& name, int sortOrder) {
    Canvas* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

RectTransform* UiScene::AddRect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pivot,
                                glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = GameObject::Create(name, &parent.transform())->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

RectTransform* UiScene::AddBox(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    // With anchor and pivot both at the bottom-left, the position is simply the rect's minimum
    // corner.
    return AddRect(parent, name, {0, 0}, {0, 0}, min, size);
}

Image* UiScene::AddImage(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    return AddBox(parent, name, min, size)->gameObject().AddComponent<Image>();
}

Button* UiScene::AddButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size,
                           ClickCounter* counter) {
    Image* image = AddImage(parent, name, min, size);
    Button* button = image->gameObject().AddComponent<Button>();
    button->onClick.Add(counter ? counter : counter_, "Count");
    return button;
}

void UiScene::AddEventSystem() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

void UiScene::Frame() { engine.Frame(1.0 / 60.0); }

void UiScene::Send(InputState::EventKind kind, glm::vec2 at) { engine.input().Queue({kind, at, ""}); }

void UiScene::MouseClick(glm::vec2 down, glm::vec2 up) {
    // Press and release fall in separate frames, so there is one frame in which the button is
    // held.
    Send(InputState::EventKind::PointerDown, down);
    Frame();
    Send(InputState::EventKind::PointerUp, up);
    Frame();
}

void UiScene::TouchTap(glm::vec2 begin, glm::vec2 end) {
    Send(InputState::EventKind::TouchBegin, begin);
    Frame();
    Send(InputState::EventKind::TouchEnd, end);
    Frame();
}
