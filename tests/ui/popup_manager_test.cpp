// Popups: requested popups show one at a time in the order of the requests, each for as long
// as it takes to close it, and fade out on real time like screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/ui_group.h"
#include "ui/alert_popup.h"
#include "ui/popup_manager.h"
#include "ui/ui_popup.h"
#include "ui/ui_types.h"

namespace {

// Below the manager, all authored hidden: First, Second, an alert, and Pair, one object with two
// popup components. Every show and close notice is written to `events`.
class PopupManagerTest : public EngineFixture {
protected:
    // The manager goes on last, so that all five popups already stand below it when it gathers
    // them. The frame at the end lets it run once before a test queues anything.
    PopupManagerTest() {
        RegisterGameTypes();
        root = GameObject::Create("Popups");
        first = Add<UiPopup>("First");
        second = Add<UiPopup>("Second");
        alert = Add<AlertPopup>("Alert");
        pair = Add<UiPopup>("Pair");
        pairTwin = pair->gameObject().AddComponent<UiPopup>();
        // The twins share one group, so a fade of either changes the alpha of the same object.
        // Only the twin's show notice is recorded, not its close notice.
        pairTwin->canvasGroup = pair->canvasGroup;
        pairTwin->onShow.Register([this] { events.push_back("show Pair twin"); });
        manager = root->AddComponent<PopupManager>();
        Frames(1);
    }
    template <class T>
    T* Add(const std::string& name) {
        GameObject* object = GameObject::Create(name, &root->transform());
        // Hidden before the component is added, so the popup starts out inactive and waking it is
        // left to the manager.
        object->SetActive(false);
        T* popup = object->AddComponent<T>();
        popup->canvasGroup = object->AddComponent<UiGroup>();
        // The name is captured by value because the callback outlives this call.
        popup->onShow.Register([this, name] { events.push_back("show " + name); });
        popup->onClose.Register([this, name] { events.push_back("close " + name); });
        return popup;
    }
    // A closed popup stays active until its fade ends, so the active flag alone would still count
    // it as shown.
    static bool Shown(UiPopup* p) { return p->gameObject().activeSelf() && !p->hide; }
    // The queue as plain pointers, head first. The popup on screen stays at the head until it
    // closes, so a queue of one can mean that nothing is waiting.
    std::vector<UiPopup*> Queue() {
        std::vector<UiPopup*> out;
        for (const auto& p : manager->popupQueue) out.push_back(p.TryGet());
        return out;
    }

    GameObject* root = nullptr;
    UiPopup* first = nullptr;
    UiPopup* second = nullptr;
    AlertPopup* alert = nullptr;
    UiPopup* pair = nullptr;
    UiPopup* pairTwin = nullptr;
    PopupManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopupManagerTest, TheManagerWakesEveryPopupAtCreationAndStartsWithAllHidden) {
    EXPECT_EQ(PopupManager::instance().TryGet(), manager);
    EXPECT_EQ(AlertPopup::instance().TryGet(), alert);  // its creation step ran although authored hidden
    ASSERT_EQ(manager->popups.size(), 5u);
    EXPECT_EQ(manager->popups[0].TryGet(), first);
    // Five popups stand on four objects: the twin has its own entry, right after Pair.
    EXPECT_EQ(manager->popups[4].TryGet(), pairTwin);
    for (const auto& p : manager->popups) EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(manager->currentPopup);
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupManagerTest, TwoRequestsInOneFrameShowOneAfterTheOther) {
    // At scale 0 game time stands still, so the fade could not finish in the ten frames below if
    // it ran on game time.
    Time::SetTimeScale(0.0f);  // the fade runs on real time
    manager->AddPopupToQueue(first);
    manager->AddPopupToQueue(second);
    EXPECT_FALSE(Shown(first));  // nothing happens before the next frame
    Frames(1);
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(first->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(manager->currentPopup.TryGet(), first);
    EXPECT_EQ(Queue(), (std::vector<UiPopup*>{first, second}));
    Frames(10);
    EXPECT_FALSE(Shown(second));

    first->Close();
    // Closing removes the head and clears the current popup at once, without waiting for the fade.
    // That is why Second can show on the next frame while First is still fading out.
    EXPECT_EQ(Queue(), std::vector<UiPopup*>{second});
    EXPECT_FALSE(manager->currentPopup);
    Frames(1);
    EXPECT_TRUE(Shown(second));
    EXPECT_TRUE(first->gameObject().activeSelf());  // still fading
    EXPECT_LT(first->canvasGroup->alpha, 1.0f);
    Frames(10);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"show First", "close First", "show Second"}));
}

// Duplicates are kept: the queue holds First twice, each close removes one entry, and the next
// frame shows the popup again for the entry left.
TEST_F(PopupManagerTest, APopupRequestedTwiceShowsTwiceInARow) {
    manager->AddPopupToQueue(first);
    manager->AddPopupToQueue(first);
    Frames(1);
    first->Close();
    Frames(1);
    EXPECT_TRUE(Shown(first));
    // The second showing starts one frame into the fade of the first, so it has to stop that fade
    // and bring the alpha back to 1.
    EXPECT_EQ(first->canvasGroup->alpha, 1.0f);
    first->Close();
    Frames(10);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"show First", "close First", "show First", "close First"}));
}

// HideAll clears the current popup but leaves the queue alone. With First still at the head and
// nothing current, the next frame shows it again, which gives two show notices and no close
// notice.
TEST_F(PopupManagerTest, HideAllHidesAtOnceWithoutNoticeSoTheHeadShowsAgain) {
    manager->AddPopupToQueue(first);
    Frames(1);
    manager->HideAll();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(manager->currentPopup);
    EXPECT_EQ(Queue(), std::vector<UiPopup*>{first});
    Frames(1);
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(events, (std::vector<std::string>{"show First", "show First"}));
}

// Each close notice removes the head, whichever popup sent it. The queue goes from First, Second
// to Second at the first call and to empty at the second, so Second leaves without having been
// shown.
TEST_F(PopupManagerTest, ClosingAgainDuringTheFadeDropsTheNextRequestUnshown) {
    manager->AddPopupToQueue(first);
    manager->AddPopupToQueue(second);
    Frames(1);
    first->Close();
    first->Close();  // its close control still answers while it fades
    EXPECT_TRUE(Queue().empty());
    Frames(10);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_FALSE(manager->currentPopup);
    EXPECT_EQ(events, (std::vector<std::string>{"show First", "close First", "close First"}));
}

TEST_F(PopupManagerTest, ShowingTheCurrentPopupAgainDoesNothing) {
    manager->AddPopupToQueue(first);
    Frames(1);
    // Drops the notice of the first showing, so that only the direct call below could add one.
    events.clear();
    manager->ShowPopup(first);
    EXPECT_TRUE(events.empty());
}

// Only Pair is queued, yet its twin gets a show notice too, in component order. The current popup
// is still the one requested, not the last one notified.
TEST_F(PopupManagerTest, ShowingAPopupShowsEveryPopupOnItsObject) {
    manager->AddPopupToQueue(pair);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"show Pair", "show Pair twin"}));
    EXPECT_EQ(manager->currentPopup.TryGet(), pair);
}

// The close arrives while the queue is empty, so there is no head to remove. The request that
// follows must still show as usual.
TEST_F(PopupManagerTest, ACloseNoticeWithNothingQueuedChangesNothing) {
    first->Close();
    EXPECT_TRUE(Queue().empty());
    manager->AddPopupToQueue(second);
    Frames(1);
    EXPECT_TRUE(Shown(second));
}

// The stray popup has no manager above it, so it becomes current without being activated and holds
// the head of the queue. Closing Second, which was never shown, removes that head and clears the
// current popup, so First moves up and shows on the next frame.
TEST_F(PopupManagerTest, APopupOutsideTheManagerBlocksTheQueueUntilSomePopupCloses) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    UiPopup* stray = elsewhere->AddComponent<UiPopup>();
    stray->canvasGroup = elsewhere->AddComponent<UiGroup>();
    elsewhere->SetActive(false);
    manager->AddPopupToQueue(stray);
    manager->AddPopupToQueue(first);
    Frames(3);
    EXPECT_EQ(manager->currentPopup.TryGet(), stray);
    EXPECT_FALSE(elsewhere->activeSelf());
    EXPECT_FALSE(Shown(first));
    second->Close();
    Frames(1);
    EXPECT_TRUE(Shown(first));
}

}  // namespace
