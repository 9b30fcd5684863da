// A rewarded request end to end inside the authoring tool: the popup queued by the ad manager,
// its controls granting or refusing, and the watch-a-video button following availability.
#include "ui/rewarded_video_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine_fixture.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"
#include "ui/ad_manager.h"
#include "ui/popup_manager.h"
#include "ui/popup_scene.h"
#include "ui/reward_video_button.h"
#include "ui/settings_popup.h"
#include "ui/ui_types.h"

namespace rewarded_video_popup_test {

class RewardedVideoPopupTest : public EngineFixture {
protected:
    // The scene member is built before this body runs, on the engine set up by the base class. The
    // editor flag is therefore on for the first frame, but not yet while the scene's components
    // are created.
    RewardedVideoPopupTest() {
        RegisterGameTypes();
        Application::SetEditor(true);
        Frames(1);
    }
    // The flag is static, so it would otherwise carry over into later tests.
    ~RewardedVideoPopupTest() override { Application::SetEditor(false); }

    // A request whose reward writes `name` to `granted`.
    void Request(const std::string& name) {
        // The name is appended, so the string shows both the order of the grants and any repeat.
        scene.ads->ShowRewardedVideo([this, name] { granted += name; }, "grants " + name);
    }
    void RequestAndShow(const std::string& name) {
        // A queued popup shows on the next frame, not within the request.
        Request(name);
        Frames(1);
        ASSERT_TRUE(PopupScene::Shown(*scene.rewarded));
    }

    PopupScene scene;
    std::string granted;
};

TEST_F(RewardedVideoPopupTest, SuccessGrantsTheRewardOnceAndStartsTheCooldown) {
    // Cleared first, so that the 3 seconds found below can only come from Success.
    scene.ads->loadingRewardedVideo = 0.0f;
    RequestAndShow("a");
    EXPECT_TRUE(granted.empty());

    scene.rewarded->Success();
    EXPECT_EQ(granted, "a");
    EXPECT_FLOAT_EQ(scene.ads->loadingRewardedVideo, 3.0f);
    EXPECT_FALSE(scene.ads->HasRewardedVideo());
    EXPECT_TRUE(scene.rewarded->hide);

    // The reward was used up by the first Success, so neither a second one nor a late refusal
    // changes what was granted.
    scene.rewarded->Success();
    scene.rewarded->Fail();
    EXPECT_EQ(granted, "a");
}

TEST_F(RewardedVideoPopupTest, TwoRequestsBeforeTheOutcomeAreBothGrantedInRequestOrder) {
    Request("a");
    Request("b");
    Frames(1);
    // Both rewards wait on the same action, so one Success calls the two of them in turn.
    scene.rewarded->Success();
    EXPECT_EQ(granted, "ab");

    // The second request shows the popup once more, with nothing left to grant.
    Frames(1);
    ASSERT_TRUE(PopupScene::Shown(*scene.rewarded));
    scene.rewarded->Success();
    EXPECT_EQ(granted, "ab");
}

TEST_F(RewardedVideoPopupTest, ARefusedRequestLeavesNothingForTheNext) {
    const struct {
        const char* control;
        void (RewardedVideoPopup::*refuse)();
    } refusals[] = {{"Fail", &RewardedVideoPopup::Fail}, {"close control", &RewardedVideoPopup::Close}};
    // Since rewards append, one left over from the refusal would make the second grant read
    // "refusednext" instead of "next".
    for (const auto& r : refusals) {
        granted.clear();
        RequestAndShow("refused");
        (scene.rewarded->*r.refuse)();
        EXPECT_EQ(scene.ads->RewardAction.Count(), 0u) << r.control;
        Frames(10);  // the fade is over
        RequestAndShow("next");
        scene.rewarded->Success();
        EXPECT_EQ(granted, "next") << r.control;
        // Lets the popup fade out fully, so the next round starts with it hidden.
        Frames(10);
    }
}

TEST_F(RewardedVideoPopupTest, TheSettingsPopupRequestedMeanwhileShowsRightAfterTheRewardedOne) {
    RequestAndShow("a");
    // Settings joins the same queue behind the rewarded popup and has to wait until that one
    // closes.
    scene.settings->AddPopupToQueue();
    Frames(5);
    EXPECT_FALSE(scene.settings->gameObject().activeSelf());

    scene.rewarded->Success();
    Frames(1);
    EXPECT_TRUE(PopupScene::Shown(*scene.settings));
    EXPECT_EQ(scene.manager->currentPopup.TryGet(), scene.settings);
    EXPECT_TRUE(scene.rewarded->gameObject().activeSelf()) << "still fading out";
}

class RewardVideoButtonTest : public RewardedVideoPopupTest {
protected:
    RewardVideoButtonTest() {
        GameObject* object = GameObject::Create("WatchVideo");
        button = object->AddComponent<RewardVideoButton>();
        button->watchAdIcon = GameObject::Create("Watch", &object->transform());
        button->loadingAdIcon = GameObject::Create("Loading", &object->transform());
    }
    // True for the watch icon alone, false for the loading icon alone.
    bool Watching() const {
        bool watch = button->watchAdIcon->activeSelf();
        // Exactly one icon may be on, so both on or both off fails here.
        EXPECT_NE(watch, button->loadingAdIcon->activeSelf());
        return watch;
    }

    RewardVideoButton* button = nullptr;
};

TEST_F(RewardVideoButtonTest, TheIconsFollowTheAvailabilityOfAVideo) {
    Frames(2);
    EXPECT_FALSE(Watching());
    Frames(150);  // past 3 s since the scene started
    EXPECT_TRUE(Watching());

    RequestAndShow("a");
    scene.rewarded->Success();
    Frames(1);
    EXPECT_FALSE(Watching());
    // Success started the 3 seconds anew. At 50 frames a second, the single frame above and these
    // 150 make 3.02 s.
    Frames(150);
    EXPECT_TRUE(Watching());
}

TEST_F(RewardVideoButtonTest, OutsideTheAuthoringToolTheLoadingIconStays) {
    // Turned off after the fixture turned it on. The loop then runs for 10 s, well past the 3 s
    // after which the icon changes inside the tool.
    Application::SetEditor(false);
    for (int second = 0; second < 10; ++second) {
        Frames(50);
        EXPECT_FALSE(Watching()) << "after " << second + 1 << " s";
    }
}

}  // namespace rewarded_video_popup_test
