// What the analytics and social services are told about the player's progress, and when.
#include <gtest/gtest.h>

#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/services/social_sdk.h"
#include "platform/scene/time.h"
#include "runner/player.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"
#include "ui/playtime_controller.h"

namespace {

class AnalyticsManagerTest : public GameFixture {
protected:
    // Copies the journal's analytics entries of one event type, in the order they were written. An
    // entry without an event key is passed over instead of throwing.
    std::vector<nlohmann::json> Analytics(const std::string& event) {
        std::vector<nlohmann::json> out;
        for (const auto& e : engine.journal().Channel("analytics"))
            if (e.value("event", "") == event) out.push_back(e);
        return out;
    }
};

TEST_F(AnalyticsManagerTest, TheFirstLevelIsReportedAsZeroToBothServices) {
    Load();
    Frames(1);
    flow().StartGame();
    flow().Victory();
    flow().LoadMenuWindow();
    Frames(1);
    // The victory raised the level counter, so this second start is reported as level 1.
    flow().StartGame();

    const auto progressions = Analytics("progression");
    // Stops the test on a wrong count, because the loop below runs over progressions and would
    // otherwise index past the three expected rows.
    ASSERT_EQ(progressions.size(), 3u);
    const struct {
        const char* status;
        int code;
        const char* level;
    } expected[] = {{"start", 1, "0"}, {"complete", 2, "0"}, {"start", 1, "1"}};
    for (size_t i = 0; i < progressions.size(); ++i) {
        EXPECT_EQ(progressions[i]["status"], expected[i].status) << i;
        EXPECT_EQ(progressions[i]["statusCode"], expected[i].code) << i;
        EXPECT_EQ(progressions[i]["progression"], expected[i].level) << i;
    }
    const auto achieved = Social("appEvent");
    ASSERT_EQ(achieved.size(), 1u);
    EXPECT_EQ(achieved[0]["name"], "level_achieved");
    EXPECT_TRUE(achieved[0]["valueToSum"].is_null());
    // Still 0 after the victory: the social event reads the saved counter, so it has to be sent
    // before the raised level is saved.
    EXPECT_EQ(achieved[0]["parameters"], nlohmann::json({{"level", 0}}));
}

TEST_F(AnalyticsManagerTest, FailingIsReportedWithTheCounterAsItIs) {
    save.SetInt("Level", 3);
    Load();
    Frames(1);
    flow().StartGame();
    flow().Fail();
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start 3", "fail 3"}));
    // Index 0 is the start and index 1 the fail; the status codes run 1 for start, 2 for complete
    // and 3 for fail.
    EXPECT_EQ(Analytics("progression")[1]["statusCode"], 3);
    EXPECT_EQ(Analytics("progression")[1]["progression02"], "row 0");  // failed before the first row
    EXPECT_TRUE(Social("appEvent").empty());
}

// The scene's social manager asks the SDK to initialise when it is created; the SDK answers a
// frame later, and a completion reported before that is dropped, not kept for later.
TEST_F(AnalyticsManagerTest, ACompletionBeforeTheSocialSdkIsReadyIsDropped) {
    // No frame runs between loading and the completion below, which keeps the SDK in its not yet
    // initialised state.
    Load();
    EXPECT_EQ(Social("init").size(), 1u);
    EXPECT_FALSE(SocialSdk::IsInitialized());
    AnalyticsManager::Instance().RegisterCompletion(0);
    EXPECT_TRUE(Social("appEvent").empty());
    // The analytics service has no such wait: the same call is recorded there at once.
    EXPECT_EQ(Progressions(), std::vector<std::string>{"complete 0"});

    Frames(1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(Social("activateApp").size(), 1u);
    ASSERT_EQ(Social("setAdvertiserTrackingEnabled").size(), 1u);
    EXPECT_EQ(Social("setAdvertiserTrackingEnabled")[0]["enabled"], true);
    // Extra frames give a completion that had been queued the time to show up; none does.
    Frames(5);
    EXPECT_TRUE(Social("appEvent").empty());

    // The same call with the same argument now gets through, so readiness alone made the
    // difference.
    AnalyticsManager::Instance().RegisterCompletion(0);
    EXPECT_EQ(Social("appEvent").size(), 1u);
}

TEST_F(AnalyticsManagerTest, TheSocialEventCarriesTheSavedCounterReadWhenReported) {
    save.SetInt("Level", 6);
    Load();
    Frames(1);
    // The argument differs from the saved level on purpose: analytics reports the 2 it was passed,
    // the social event the 6 from the save.
    AnalyticsManager::Instance().RegisterCompletion(2);
    EXPECT_EQ(Progressions(), std::vector<std::string>{"complete 2"});
    ASSERT_EQ(Social("appEvent").size(), 1u);
    EXPECT_EQ(Social("appEvent")[0]["parameters"]["level"], 6);
}

TEST_F(AnalyticsManagerTest, WithoutASocialManagerTheFirstCompletionMakesOneAndIsDropped) {
    Load("scenes/steering.json");
    Frames(1);
    // Reporting creates the missing manager, whose SDK answers only a frame later, so this
    // completion comes too early for the social event.
    AnalyticsManager::Instance().RegisterCompletion(0);
    EXPECT_NE(GameObject::FindByPath("SocialManager"), nullptr);
    EXPECT_EQ(Social("init").size(), 1u);
    EXPECT_TRUE(Social("appEvent").empty());
    Frames(1);
    // One frame later the SDK is ready and this completion is sent; analytics has recorded both.
    AnalyticsManager::Instance().RegisterCompletion(1);
    EXPECT_EQ(Social("appEvent").size(), 1u);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"complete 0", "complete 1"}));
}

TEST_F(AnalyticsManagerTest, ASocialManagerMadeAfterInitialisationActivatesAtOnce) {
    Load();
    Frames(1);
    // Only the manager goes; the SDK stays initialised. The frame lets the destruction finish, and
    // clearing the journal leaves just the new manager's entries to count.
    GameObject::Destroy(&SocialManager::Instance().gameObject());
    Frames(1);
    engine.journal().Clear();
    // Called for its side effect of creating a new manager, which finds the SDK ready and so
    // activates without another init or a frame's wait.
    SocialManager::Instance();
    EXPECT_TRUE(Social("init").empty());
    EXPECT_EQ(Social("activateApp").size(), 1u);
    EXPECT_EQ(Social("setAdvertiserTrackingEnabled").size(), 1u);
}

TEST_F(AnalyticsManagerTest, WhileTheSocialSdkHidesTheGameScaledTimeStands) {
    Load();
    Frames(1);
    // Hiding sets the time scale to 0, so frames still run but add nothing to scaled time, which
    // is why the comparison below can be exact.
    SocialSdk::ReportVisibility(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const double before = Time::time();
    Frames(10);
    EXPECT_EQ(Time::time(), before);
    SocialSdk::ReportVisibility(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(1);
    EXPECT_GT(Time::time(), before);
}

TEST_F(AnalyticsManagerTest, TheAnalyticsSdkIsInitialisedOnEverySceneLoad) {
    Load();
    // Loading alone does not initialise the analytics SDK; the first frame after it does.
    EXPECT_TRUE(Analytics("initialize").empty());
    Frames(1);
    EXPECT_EQ(Analytics("initialize").size(), 1u);
    Frames(3);
    EXPECT_EQ(Analytics("initialize").size(), 1u);
    // The journal is kept across loads, so the second initialisation brings the total to 2.
    Load();
    Frames(1);
    EXPECT_EQ(Analytics("initialize").size(), 2u);
}

}  // namespace
