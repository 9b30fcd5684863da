// Pointer over the UI and button clicks, through the frame loop with queued mouse and touch input.
#include "platform/scene/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/script_runner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registration.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_group.h"
#include "platform/scene/ui/ui_scene.h"
#include "test_types.h"

namespace {

using Kind = InputState::EventKind;

// A full-screen backdrop that lets the pointer through, and a panel at (100, 100)-(500, 500)
// holding the target at (200, 200)-(400, 400). The screen is half the reference size, so the
// target is at (100, 100)-(200, 200) in pixels.
struct OverUiTree {
    // Members are initialised in the order they are declared, and each line uses the ones above
    // it. Moving the scene or the canvas down would read members that are not yet set.
    UiScene scene{{540, 960}};
    Canvas* canvas = scene.AddCanvas("Canvas");
    Image* backdrop = scene.AddImage(canvas->gameObject(), "Backdrop", {0, 0}, {1080, 1920});
    Image* panel = scene.AddImage(canvas->gameObject(), "Panel", {100, 100}, {400, 400});
    Image* target = scene.AddImage(panel->gameObject(), "Target", {100, 100}, {200, 200});

    OverUiTree() {
        // With both switched off, the target is the only image that can catch the pointer, so each
        // case's result depends on the target and what is above it.
        backdrop->raycastTarget = false;
        panel->raycastTarget = false;
    }
};

struct OverCase {
    const char* name;
    // Applied to a freshly built tree before the query, so cases cannot influence each other.
    std::function<void(OverUiTree&)> change;
    bool over;
};

TEST(PointerOverUi, RaycastTargetsUnderThePoint) {
    const OverCase cases[] = {
        {"visible target", [](OverUiTree&) {}, true},
        {"target inactive", [](OverUiTree& t) { t.target->gameObject().SetActive(false); }, false},
        {"parent inactive", [](OverUiTree& t) { t.panel->gameObject().SetActive(false); }, false},
        {"image not a raycast target", [](OverUiTree& t) { t.target->raycastTarget = false; }, false},
        {"image disabled", [](OverUiTree& t) { t.target->SetEnabled(false); }, false},
        {"canvas disabled", [](OverUiTree& t) { t.canvas->SetEnabled(false); }, false},
        {"group lets raycasts through",
         [](OverUiTree& t) { t.panel->gameObject().AddComponent<UiGroup>()->blocksRaycasts = false; }, false},
        {"group fully transparent", [](OverUiTree& t) { t.panel->gameObject().AddComponent<UiGroup>()->alpha = 0; },
         false},
        {"group disabled has no effect",
         [](OverUiTree& t) {
             UiGroup* g = t.panel->gameObject().AddComponent<UiGroup>();
             g->blocksRaycasts = false;
             // The same setting as the case that lets raycasts through, but on a disabled group,
             // so the target must block again.
             g->SetEnabled(false);
         },
         true},
        {"group above the canvas",
         [](OverUiTree& t) {
             GameObject* holder = GameObject::Create("Holder");
             holder->AddComponent<UiGroup>()->blocksRaycasts = false;
             // The group sits outside the canvas, which checks that the walk up through the
             // parents does not stop at the canvas itself.
             t.canvas->transform().SetParent(&holder->transform());
         },
         false},
        {"group half transparent still blocks",
         [](OverUiTree& t) { t.panel->gameObject().AddComponent<UiGroup>()->alpha = 0.5f; }, true},
        {"invisible image still blocks", [](OverUiTree& t) { t.target->color.a = 0; }, true},
        {"label without raycast target",
         [](OverUiTree& t) {
             // Turning the image off leaves the label as the only candidate, and its own raycast
             // flag is not set here.
             t.target->raycastTarget = false;
             t.target->gameObject().AddComponent<TextLabel>()->text = "x";
         },
         false},
        {"label as a raycast target",
         [](OverUiTree& t) {
             t.target->raycastTarget = false;
             // No text is assigned, so the hit comes from the label's rectangle and not from drawn
             // letters.
             t.target->gameObject().AddComponent<TextLabel>()->raycastTarget = true;
         },
         true},
        {"button without a raycast image",
         [](OverUiTree& t) {
             t.target->raycastTarget = false;
             // A button catches the pointer by itself, even if the image on its object does not.
             t.target->gameObject().AddComponent<Button>();
         },
         true},
        {"scaled down away from the point", [](OverUiTree& t) { t.panel->transform().SetLocalScale({0.2f, 0.2f, 1}); },
         false},
    };
    for (const OverCase& c : cases) {
        SCOPED_TRACE(c.name);
        OverUiTree tree;
        c.change(tree);
        // The centre of the target in pixels. No frame runs between the change and the query, so
        // the answer has to reflect the tree's current state.
        EXPECT_EQ(EventSystem::IsPointerOverUi({150, 150}), c.over);
        // These two points hold for each case, so no change may make the panel or the backdrop
        // start catching the pointer.
        EXPECT_FALSE(EventSystem::IsPointerOverUi({250, 150}));  // over the panel only
        EXPECT_FALSE(EventSystem::IsPointerOverUi({50, 50}));    // over the backdrop only
    }
}

TEST(PointerOverUi, EdgesOfTheTarget) {
    OverUiTree tree;
    // The near edges belong to the target and the far ones do not: x = 100 is inside while x = 200
    // is already outside. Rectangles that touch thus never both claim a point on their shared
    // edge.
    EXPECT_TRUE(EventSystem::IsPointerOverUi({100, 100}));
    EXPECT_TRUE(EventSystem::IsPointerOverUi({199.5f, 199.5f}));
    EXPECT_FALSE(EventSystem::IsPointerOverUi({200, 150}));
    EXPECT_FALSE(EventSystem::IsPointerOverUi({99.5f, 150}));
}

TEST(PointerOverUi, FollowsTheMouseAndPrefersTheTouch) {
    OverUiTree tree;
    UiScene& scene = tree.scene;
    // Sent events wait in the queue until Frame takes them in, so each query follows a frame.
    scene.Send(Kind::PointerMove, {150, 150});
    scene.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    scene.Send(Kind::PointerMove, {300, 300});
    scene.Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUi());

    // A finger down decides, wherever the mouse is.
    scene.Send(Kind::TouchBegin, {150, 150});
    scene.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    scene.Send(Kind::TouchMove, {400, 800});
    // Now the positions are the other way round: the mouse is over the target and the finger is
    // not, and the finger still decides.
    scene.Send(Kind::PointerMove, {150, 150});
    scene.Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
    // On its last frame the touch still counts; after it the mouse is back.
    scene.Send(Kind::TouchEnd, {400, 800});
    scene.Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
    // A frame without input is enough to drop the ended touch. The mouse still stands at (150,
    // 150) from its last move, so the answer turns true.
    scene.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
}

TEST(PointerOverUi, NoCanvasNoUi) {
    UiScene scene;
    EXPECT_FALSE(EventSystem::IsPointerOverUi({540, 960}));
}

// Buttons at half the reference size: "Play" at (100, 100)-(500, 300) in canvas units, which is
// (50, 50)-(250, 150) in pixels.
struct ClickTree {
    UiScene scene{{540, 960}};
    Canvas* canvas = scene.AddCanvas("Canvas");
    // Given no counter of its own, this button reports to the scene's shared one, which clicks()
    // reads.
    Button* play = scene.AddButton(canvas->gameObject(), "Play", {100, 100}, {400, 200});

    // The first frame is run here so that tests start with a scene that has already been through
    // one update, with no input yet.
    ClickTree() {
        scene.AddEventSystem();
        scene.Frame();
    }
    int clicks() { return scene.counter().count; }
};

// The middle of the button in pixels. The other point is 50 pixels beyond its right edge at 250,
// where the tree has nothing else to hit.
constexpr glm::vec2 kOnPlay{150, 100};
constexpr glm::vec2 kOffPlay{300, 100};

TEST(ButtonClick, PressAndReleaseOverTheButtonClicksOnce) {
    ClickTree tree;
    TextLabel* label = GameObject::Create("Label")->AddComponent<TextLabel>();
    // A second listener next to the counter, bound by method name with a stored argument. One
    // click must reach both.
    tree.play->onClick.Add(label, "SetText", {"clicked"});

    // The release at (170, 110) is still inside the button, so a small movement while pressed does
    // not spoil the click.
    tree.scene.MouseClick(kOnPlay, kOnPlay + glm::vec2(20, 10));
    EXPECT_EQ(tree.clicks(), 1);
    EXPECT_EQ(label->text, "clicked");
    // Idle frames would reveal a release that is handled more than once.
    tree.scene.Frame();
    tree.scene.Frame();
    EXPECT_EQ(tree.clicks(), 1);

    tree.scene.TouchTap(kOnPlay, kOnPlay);
    EXPECT_EQ(tree.clicks(), 2);
}

TEST(ButtonClick, PressAndReleaseWithinOneFrame) {
    ClickTree tree;
    // Both events are in the queue before the frame runs. Looking only at whether the mouse is
    // down at the end of the frame would miss this click.
    tree.scene.Send(Kind::PointerDown, kOnPlay);
    tree.scene.Send(Kind::PointerUp, kOnPlay);
    tree.scene.Frame();
    EXPECT_EQ(tree.clicks(), 1);

    // A touch shows its beginning in its one frame and its end in the next: the click comes then.
    tree.scene.Send(Kind::TouchBegin, kOnPlay);
    tree.scene.Send(Kind::TouchEnd, kOnPlay);
    tree.scene.Frame();
    EXPECT_EQ(tree.clicks(), 1);
    tree.scene.Frame();
    EXPECT_EQ(tree.clicks(), 2);

    // A touch that began elsewhere and ends over the button in a later frame is no tap.
    tree.scene.TouchTap(kOffPlay, kOnPlay);
    EXPECT_EQ(tree.clicks(), 2);
}

struct MissCase {
    const char* name;
    std::function<void(ClickTree&)> act;
};

// Each case ends with the pointer up and checks two things: that nothing was counted, and that the
// button is not left looking held.
TEST(ButtonClick, WhatDoesNotClick) {
    const MissCase cases[] = {
        {"mouse released outside", [](ClickTree& t) { t.scene.MouseClick(kOnPlay, kOffPlay); }},
        {"mouse pressed outside", [](ClickTree& t) { t.scene.MouseClick(kOffPlay, kOnPlay); }},
        {"touch released outside", [](ClickTree& t) { t.scene.TouchTap(kOnPlay, kOffPlay); }},
        {"not interactable",
         [](ClickTree& t) {
             t.play->interactable = false;
             t.scene.MouseClick(kOnPlay, kOnPlay);
         }},
        {"group not interactable",
         [](ClickTree& t) {
             // The group is on the canvas object, so the button has to take the setting from an
             // ancestor.
             t.canvas->gameObject().AddComponent<UiGroup>()->interactable = false;
             t.scene.MouseClick(kOnPlay, kOnPlay);
         }},
        {"button component disabled",
         [](ClickTree& t) {
             t.play->SetEnabled(false);
             t.scene.MouseClick(kOnPlay, kOnPlay);
         }},
        {"made not interactable while held",
         [](ClickTree& t) {
             t.scene.Send(Kind::PointerDown, kOnPlay);
             t.scene.Frame();
             // The press was accepted, so this shows that the button's state is checked again on
             // release.
             t.play->interactable = false;
             t.scene.Send(Kind::PointerUp, kOnPlay);
             t.scene.Frame();
         }},
        {"hidden while held",
         [](ClickTree& t) {
             t.scene.Send(Kind::PointerDown, kOnPlay);
             t.scene.Frame();
             t.play->gameObject().SetActive(false);
             t.scene.Frame();
             // The button is visible and usable again by the time of the release, so only a press
             // forgotten while it was hidden explains the missing click.
             t.play->gameObject().SetActive(true);
             t.scene.Send(Kind::PointerUp, kOnPlay);
             t.scene.Frame();
         }},
        {"panel opened above it while held",
         [](ClickTree& t) {
             t.scene.Send(Kind::PointerDown, kOnPlay);
             t.scene.Frame();
             // Added last, the popup is drawn on top and covers the whole screen. The release
             // therefore lands on it and not on the button that took the press.
             t.scene.AddImage(t.canvas->gameObject(), "Popup", {0, 0}, {1080, 1920});
             t.scene.Send(Kind::PointerUp, kOnPlay);
             t.scene.Frame();
         }},
        {"a raycast image above it",
         [](ClickTree& t) {
             // In pixels this covers (0, 0)-(300, 200), which contains the button, so the press
             // never gets to it.
             t.scene.AddImage(t.canvas->gameObject(), "Cover", {0, 0}, {600, 400});
             t.scene.MouseClick(kOnPlay, kOnPlay);
         }},
        {"event system disabled while held",
         [](ClickTree& t) {
             t.scene.Send(Kind::PointerDown, kOnPlay);
             t.scene.Frame();
             EventSystem* events = GameObject::FindFirst<EventSystem>();
             events->SetEnabled(false);
             t.scene.Frame();
             // The system runs again before the release, yet the click must not happen: being
             // disabled for a frame drops the press it was tracking.
             events->SetEnabled(true);
             t.scene.Send(Kind::PointerUp, kOnPlay);
             t.scene.Frame();
         }},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClickTree tree;
        c.act(tree);
        EXPECT_EQ(tree.clicks(), 0);
        EXPECT_FALSE(tree.play->pressed());
    }
}

TEST(ButtonClick, ThroughWhatLetsThePointerPass) {
    ClickTree tree;
    // The same rectangle as the cover that blocks the button in the miss cases. Here the raycast
    // flag, and for the next image the group, make the difference.
    Image* glass = tree.scene.AddImage(tree.canvas->gameObject(), "Glass", {0, 0}, {600, 400});
    glass->raycastTarget = false;
    Image* fading = tree.scene.AddImage(tree.canvas->gameObject(), "Fading", {0, 0}, {600, 400});
    fading->gameObject().AddComponent<UiGroup>()->blocksRaycasts = false;
    // A child drawn above the button's image passes the press to the button.
    tree.scene.AddImage(tree.play->gameObject(), "Icon", {0, 0}, {400, 200});
    tree.scene.MouseClick(kOnPlay, kOnPlay);
    EXPECT_EQ(tree.clicks(), 1);
}

TEST(ButtonClick, TheTopmostButtonWins) {
    // The screen has the reference size, so canvas units and pixels are the same in this test.
    UiScene scene({1080, 1920});
    Canvas* high = scene.AddCanvas("High", 5);  // first in the scene, drawn last by its sort order
    Canvas* low = scene.AddCanvas("Low", 0);
    // One counter for each button, because a shared total could not tell which of the overlapping
    // buttons was clicked.
    ClickCounter* lowCounter = GameObject::Create("LowCounter")->AddComponent<ClickCounter>();
    ClickCounter* firstCounter = GameObject::Create("FirstCounter")->AddComponent<ClickCounter>();
    ClickCounter* secondCounter = GameObject::Create("SecondCounter")->AddComponent<ClickCounter>();
    scene.AddButton(low->gameObject(), "Under", {0, 0}, {1080, 1920}, lowCounter);
    scene.AddButton(high->gameObject(), "First", {100, 100}, {400, 400}, firstCounter);
    // Overlaps the first button between (300, 300) and (500, 500). The click at (400, 400) falls
    // there, while (150, 150) is outside this one.
    Button* second = scene.AddButton(high->gameObject(), "Second", {300, 300}, {400, 400}, secondCounter);
    scene.AddEventSystem();
    scene.Frame();

    scene.MouseClick({400, 400}, {400, 400});  // both high buttons: the later sibling is on top
    scene.MouseClick({150, 150}, {150, 150});  // the first one only
    scene.MouseClick({1000, 1800}, {1000, 1800});  // the low canvas only
    EXPECT_EQ(secondCounter->count, 1);
    EXPECT_EQ(firstCounter->count, 1);
    EXPECT_EQ(lowCounter->count, 1);

    // A disabled button on top still takes the press.
    second->interactable = false;
    scene.MouseClick({400, 400}, {400, 400});
    EXPECT_EQ(firstCounter->count, 1);
    EXPECT_EQ(secondCounter->count, 1);

    // Sort orders swap: the low canvas covers the high one.
    low->sortOrder = 10;
    scene.MouseClick({150, 150}, {150, 150});
    EXPECT_EQ(lowCounter->count, 2);
    EXPECT_EQ(firstCounter->count, 1);
}

TEST(ButtonClick, HeldWhileThePointerIsDown) {
    ClickTree tree;
    tree.scene.Send(Kind::PointerDown, kOnPlay);
    tree.scene.Frame();
    EXPECT_TRUE(tree.play->pressed());
    // Leaving the button does not end the hold, so pressed() tells that the press began here and
    // is not over, not that the pointer is still above it.
    tree.scene.Send(Kind::PointerMove, kOffPlay);
    tree.scene.Frame();
    EXPECT_TRUE(tree.play->pressed());
    // The release is what clears the hold. It happens outside, so no click follows.
    tree.scene.Send(Kind::PointerUp, kOffPlay);
    tree.scene.Frame();
    EXPECT_FALSE(tree.play->pressed());
    EXPECT_EQ(tree.clicks(), 0);
}

// A game behaviour with the default execution order, reading clicks in its Update.
class ClickWatcher : public Component {
public:
    const ClickCounter* counter = nullptr;
    // Starts at a value no counter can show, which keeps "Update never ran" apart from "ran and
    // saw no clicks".
    int seenInUpdate = -1;
    // Reads through the pointer without a check, so counter has to be set before the first frame
    // runs.
    void Update() override { seenInUpdate = counter->count; }
};
const TestTypes kWatcherType([](TypeRegistry& r) { r.Component<ClickWatcher, Component>("ClickWatcher"); });

TEST(ButtonClick, HandledBeforeTheGamesUpdate) {
    UiScene scene;
    // Made first, so creation order alone would run it before the event system.
    ClickWatcher* watcher = GameObject::Create("Watcher")->AddComponent<ClickWatcher>();
    watcher->counter = &scene.counter();
    Canvas* canvas = scene.AddCanvas("Canvas");
    scene.AddButton(canvas->gameObject(), "Play", {0, 0}, {400, 400});
    scene.AddEventSystem();
    scene.Frame();
    // If the event system ran after the watcher, the Update in the frame of the release would
    // still read 0.
    scene.MouseClick({100, 100}, {100, 100});
    EXPECT_EQ(watcher->seenInUpdate, 1);
}

TEST(ButtonClick, ScriptsClickByMethodName) {
    ClickTree tree;
    // The path names the object, and the part after # the component on it. The empty argument list
    // is written as json::array(), because a bare {} would make a JSON null.
    ScriptRunner::Call("Canvas/Play#Button", "Click", nlohmann::json::array());
    EXPECT_EQ(tree.clicks(), 1);
    // Clicks from scripts obey the same switch as the pointer: the second call is accepted but
    // leaves the count at 1.
    ScriptRunner::Call("Canvas/Play#Button", "SetInteractable", {false});
    ScriptRunner::Call("Canvas/Play#Button", "Click", nlohmann::json::array());
    EXPECT_EQ(tree.clicks(), 1);
}

}  // namespace
