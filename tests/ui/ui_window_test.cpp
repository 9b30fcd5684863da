// Screens: they appear at once, fade out on real time when hidden, and the flow controller's
// list is switched with UiWindow::Show<T>.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/type_registration.h"
#include "platform/scene/ui/ui_group.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/ui_types.h"
#include "ui/ui_window.h"
#include "test_types.h"

namespace ui_window_test {

// Checks how screens are switched by type and how a hidden one fades. The fixture puts three
// screens under one root that also carries a PlaytimeController; UiWindow::Show<T> goes through
// that controller's list in order, showing each screen that is a T and hiding the rest. Listeners
// on the screens and the controller write into `events` and `loaded`, which are compared whole, so
// order and repeats count. The screen classes add nothing to UiWindow; they exist to be told apart
// by type, and ScreenBPlus to match as a ScreenB too.
class ScreenA : public UiWindow {};
class ScreenB : public UiWindow {};
class ScreenBPlus : public ScreenB {};

// Under one root: A (up), B and C (an extended B), both hidden; then the flow controller, which
// collects them. Every show and hide is written to `events`.
const TestTypes kUiWindowTestTypes([](TypeRegistry& r) {
    r.Component<ScreenA, UiWindow>("ScreenA");
    r.Component<ScreenB, UiWindow>("ScreenB");
    r.Component<ScreenBPlus, ScreenB>("ScreenBPlus");
});

class UiWindowTest : public EngineFixture {
protected:
    // The screens and the listener are in place before the first frame, in which the controller
    // already asks for a menu.
    UiWindowTest() {
        RegisterGameTypes();
        root = GameObject::Create("Canvas");
        a = Add<ScreenA>("A", true);
        b = Add<ScreenB>("B", false);
        c = Add<ScreenBPlus>("C", false);
        controller = root->AddComponent<PlaytimeController>();
        controller->onScreenLoaded.Register([this](UiWindow* shown) {
            // currentScreen still holds the previous screen when this runs, because the controller
            // announces a screen before it makes it current. That is how `loaded` gets "C after
            // A".
            UiWindow* before = controller->currentScreen.TryGet();
            loaded.push_back(Name(shown) + (before ? " after " + Name(before) : ""));
        });
        Frames(1);
    }

    template <class T>
    T* Add(const std::string& name, bool active) {
        GameObject* object = GameObject::Create(name, &root->transform());
        object->SetActive(active);
        UiGroup* group = object->AddComponent<UiGroup>();
        T* screen = object->AddComponent<T>();
        screen->canvasGroup = group;
        // The name is captured by value, since the listener outlives this call.
        screen->onShow.Register([this, name] { events.push_back("show " + name); });
        screen->onHide.Register([this, name] { events.push_back("hide " + name); });
        return screen;
    }
    // A pop of a part of screen A: scale 0.5 to 1 over a second of game time.
    GameObject& AddBadge() {
        GameObject* badge = GameObject::Create("Badge", &a->transform());
        TweenPlayer* tween = badge->AddComponent<TweenPlayer>();
        tween->tweens.resize(1);
        tween->tweens[0].kind = TweenKind::Scale;
        tween->tweens[0].from = glm::vec4(0.5f);
        tween->tweens[0].to = glm::vec4(1.0f);
        // Listing the tween on screen A is what makes A's Show replay it.
        a->tweens.push_back(tween);
        return *badge;
    }
    static std::string Name(UiWindow* w) { return w->gameObject().name; }
    static bool Up(UiWindow* w) { return w->gameObject().activeSelf(); }

    GameObject* root = nullptr;
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenBPlus* c = nullptr;
    PlaytimeController* controller = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> loaded;
};

TEST_F(UiWindowTest, TheControllerCollectsEveryScreenUnderItsRootAndSetsTheFrameRate) {
    ASSERT_EQ(controller->allScreens.size(), 3u);
    EXPECT_EQ(controller->allScreens[0].TryGet(), a);
    EXPECT_EQ(controller->allScreens[1].TryGet(), b);
    EXPECT_EQ(controller->allScreens[2].TryGet(), c);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(controller->currentScreen);  // the first frame asks for a menu, and there is none
    EXPECT_TRUE(events.empty());
}

TEST_F(UiWindowTest, ShowingATypeShowsItsScreenAndHidesEveryOtherInListOrder) {
    UiWindow::Show<ScreenA>();
    // Events come in list order, not hides first; B and C were down already and still announce a
    // hide.
    EXPECT_EQ(events, (std::vector<std::string>{"show A", "hide B", "hide C"}));
    EXPECT_EQ(loaded, std::vector<std::string>{"A"});
    EXPECT_EQ(controller->currentScreen.TryGet(), a);

    events.clear();
    loaded.clear();
    UiWindow::Show<ScreenBPlus>();
    EXPECT_EQ(events, (std::vector<std::string>{"hide A", "hide B", "show C"}));
    EXPECT_EQ(loaded, std::vector<std::string>{"C after A"});
    EXPECT_EQ(controller->currentScreen.TryGet(), c);
    EXPECT_TRUE(Up(c));
    EXPECT_FALSE(Up(b));
    // Hiding an inactive screen still sets its flag, though there is no fade to run.
    EXPECT_TRUE(b->hide);
    Frames(10);
    EXPECT_FALSE(Up(a));
}

TEST_F(UiWindowTest, AScreenOfADerivedClassCountsAsItsBase) {
    UiWindow::Show<ScreenB>();
    // C matches as well, so both are shown and neither hides the other; the last match in the list
    // stays current.
    EXPECT_EQ(events, (std::vector<std::string>{"hide A", "show B", "show C"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"B", "C after B"}));
    EXPECT_EQ(controller->currentScreen.TryGet(), c);
}

TEST_F(UiWindowTest, ShowingATypeWithoutAScreenChangesNothing) {
    UiWindow::Show<ScreenA>();
    events.clear();
    loaded.clear();
    UiWindow::Show<MenuScreen>();
    // A is not hidden either: with no match the list is left alone.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(controller->currentScreen.TryGet(), a);
}

TEST_F(UiWindowTest, GetFindsTheFirstScreenOfAType) {
    EXPECT_EQ(UiWindow::Get<ScreenB>(), b);
    EXPECT_EQ(UiWindow::Get<ScreenBPlus>(), c);
    EXPECT_EQ(UiWindow::Get<UiWindow>(), a);
    EXPECT_EQ(UiWindow::Get<MenuScreen>(), nullptr);
}

// Frames of 0.05 s: the fade takes 1 / hideSpeed seconds of real time whatever the time scale.
TEST_F(UiWindowTest, AHiddenScreenFadesOutOnRealTimeThenGoesInactive) {
    // Each frame takes 0.05 * hideSpeed off the alpha. Speed 10 gives 0.5, then 0 on the second
    // frame, so the screen is still up after one; speed 5 gives 0.75, 0.5, 0.25 and 0, so it is up
    // after three.
    const struct {
        float timeScale, hideSpeed;
        int framesUp;
    } cases[] = {{1.0f, 10.0f, 1}, {0.0f, 10.0f, 1}, {0.3f, 10.0f, 1}, {0.0f, 5.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", hide speed " << c.hideSpeed);
        a->hideSpeed = c.hideSpeed;
        // Brings back the screen that the previous row left inactive.
        UiWindow::Show<ScreenA>();
        Time::SetTimeScale(c.timeScale);
        a->Hide();
        for (int i = 0; i < c.framesUp; ++i) {
            Frames(1, 0.05);
            EXPECT_TRUE(Up(a)) << "frame " << i;
            EXPECT_NEAR(a->canvasGroup->alpha, 1.0f - 0.05f * c.hideSpeed * static_cast<float>(i + 1), 1e-5f);
        }
        Frames(1, 0.05);
        EXPECT_FALSE(Up(a));
        EXPECT_TRUE(a->hide);
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(UiWindowTest, ShowingAFadingScreenMakesItOpaqueAtOnceAndReplaysItsTweensFromTheStart) {
    GameObject& badge = AddBadge();
    UiWindow::Show<ScreenA>();
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(0.5f));
    Frames(10, 0.05);
    // Ten frames of 0.05 s are half of the one-second pop: halfway from 0.5 to 1.
    EXPECT_NEAR(badge.transform().localScale().x, 0.75f, 1e-4f);
    a->Hide();
    Frames(1, 0.05);
    ASSERT_LT(a->canvasGroup->alpha, 1.0f);
    events.clear();

    // This is the screen's own Show, not the controller's, so no other screen adds an event.
    a->Show();
    EXPECT_EQ(a->canvasGroup->alpha, 1.0f);
    EXPECT_FALSE(a->hide);
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(0.5f));
    EXPECT_TRUE(badge.GetComponent<TweenPlayer>()->IsPlaying());
    EXPECT_EQ(events, std::vector<std::string>{"show A"});
    Frames(5, 0.05);
    EXPECT_EQ(a->canvasGroup->alpha, 1.0f);  // the fade did not go on
    EXPECT_TRUE(Up(a));
}

TEST_F(UiWindowTest, ShowingTheCurrentScreenAgainReplaysItAndCallsItsListeners) {
    GameObject& badge = AddBadge();
    UiWindow::Show<ScreenA>();
    Frames(10, 0.05);
    events.clear();
    UiWindow::Show<ScreenA>();
    EXPECT_EQ(events, (std::vector<std::string>{"show A", "hide B", "hide C"}));
    // No frame has run since the call, so Show itself rewound the pop from 0.75.
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(0.5f));
}

TEST_F(UiWindowTest, HidingAHiddenScreenOnlyRunsItsListeners) {
    // 0.4 is neither opaque nor faded out, so a reset or a continued fade would both be caught by
    // the last check.
    b->canvasGroup->alpha = 0.4f;
    b->Hide();
    b->Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"hide B", "hide B"}));
    Frames(5);
    EXPECT_FALSE(Up(b));
    EXPECT_EQ(b->canvasGroup->alpha, 0.4f);
}

TEST(UiWindowWithoutController, SwitchingScreensNeedsAFlowController) {
    // The fixture is not used, so this engine holds no PlaytimeController. Without one both calls
    // throw, whereas with one an absent type is quiet: Show does nothing and Get returns null.
    Engine engine;
    RegisterGameTypes();
    GameObject::Create("Menu")->AddComponent<UiGroup>();
    EXPECT_THROW(UiWindow::Show<MenuScreen>(), MissingReference);
    EXPECT_THROW(UiWindow::Get<MenuScreen>(), MissingReference);
}

}  // namespace ui_window_test
