// The advertising hooks: when a rewarded video is available and what a request does, inside
// the authoring tool and on a device.
#include "ui/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/application.h"
#include "platform/scene/time.h"
#include "ui/popup_manager.h"
#include "ui/popup_scene.h"
#include "ui/rewarded_video_popup.h"
#include "ui/ui_types.h"

namespace ad_manager_test {

// Runs each test twice, with the editor flag on and off, against the ad manager of a PopupScene.
// Requests are followed from the log through the popup queue to the reward callback, and failed
// loads through the scheduler's waiting count. Timing is driven by explicit frame steps.
class AdManagerTest : public EngineFixture, public ::testing::WithParamInterface<bool> {
protected:
    AdManagerTest() {
        RegisterGameTypes();
        Application::SetEditor(GetParam());
    }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    ~AdManagerTest() override { Application::SetEditor(false); }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        for (const LogLine& line : Log::Journal()) out.push_back(line.text);
        return out;
    }

    PopupScene scene;
};

TEST_P(AdManagerTest, ARewardedVideoIsAvailableThreeSecondsAfterTheSceneStartsOnlyInsideTheAuthoringTool) {
    Frames(148, 0.02);  // 2.96 s
    EXPECT_FALSE(scene.ads->HasRewardedVideo());
    // Brings the total to 151 frames, or 3.02 s, just past the limit; the 500 after it show that
    // the answer then stays the same.
    Frames(3, 0.02);
    EXPECT_EQ(scene.ads->HasRewardedVideo(), GetParam());
    Frames(500, 0.02);
    EXPECT_EQ(scene.ads->HasRewardedVideo(), GetParam());
}

TEST_P(AdManagerTest, ARequestQueuesThePopupOnlyInsideTheAuthoringTool) {
    Frames(1);
    // The log is compared as a whole below, so lines from the first frame must be gone.
    Log::ClearJournal();
    int calls = 0;
    scene.ads->ShowRewardedVideo([&calls] { ++calls; }, "counts a call");
    if (GetParam()) {
        EXPECT_EQ(LogLines(), (std::vector<std::string>{"ShowRewardedVideo", "TestingPopup with function", "counts a call"}));
        EXPECT_EQ(scene.ads->RewardAction.Count(), 1u);
        ASSERT_EQ(scene.manager->popupQueue.size(), 1u);
        EXPECT_EQ(scene.manager->popupQueue[0].TryGet(), scene.rewarded);
    } else {
        EXPECT_EQ(LogLines(), std::vector<std::string>{"ShowRewardedVideo"});
        EXPECT_EQ(scene.ads->RewardAction.Count(), 0u);
        EXPECT_TRUE(scene.manager->popupQueue.empty());
    }
    // Gives the queued popup a frame before Success is called; on a device no callback was stored,
    // so the count stays 0.
    Frames(1);
    scene.rewarded->Success();
    EXPECT_EQ(calls, GetParam() ? 1 : 0);
}

TEST_P(AdManagerTest, AFailedLoadIsRetriedThreeSecondsOfGameTimeLater) {
    Frames(1);
    Time::SetTimeScale(0.5f);
    scene.ads->OnRewardedAdFailedEvent("rewarded", 2);
    scene.ads->OnInterstitialFailedEvent("interstitial", 2);
    EXPECT_EQ(engine.scheduler().WaitingCount(), 2u);
    // At half speed 295 frames of 0.02 s make 2.95 s of game time but 5.9 s of real time, so a
    // wait on real time would already have ended. Ten more frames reach 3.05 s.
    Frames(295, 0.02);  // 2.95 s of game time
    EXPECT_EQ(engine.scheduler().WaitingCount(), 2u);
    Frames(10, 0.02);
    EXPECT_EQ(engine.scheduler().WaitingCount(), 0u);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdManagerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InsideTheAuthoringTool" : "OnADevice"; });

}  // namespace ad_manager_test
