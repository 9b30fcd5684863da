// The shipped game on a store that refuses writes (a full disk, a locked file): it plays on, shows what is
// saved, and tells the player each time progress is not kept.
#include <gtest/gtest.h>

#include <vector>

#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "platform/automation/script_runner.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/ui/text_label.h"
#include "platform/store/failing_store.h"
#include "platform/store/memory_store.h"
#include "runner/player_upgrade_manager.h"
#include "ui/alert_popup.h"
#include "ui/ui_types.h"

namespace alert_popup_test {

class StoreFailureInPlayTest : public EngineFixture {
protected:
    StoreFailureInPlayTest() {
        RegisterGameTypes();
        engine.SetStore(&failing);
        failing.held.SetInt("Level", 1);
        failing.held.SetInt("COINS", 40);
        content = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine);
        engine.LoadSceneNow(0);
        Frames(5, 1.0 / 60.0);
    }

    bool AlertShown() { return AlertPopup::instance()->gameObject().activeInHierarchy(); }
    std::vector<std::string> CountersShow() {
        std::vector<std::string> shown;
        engine.ForEachObject([&](GameObject& o) {
            if (auto* widget = o.GetComponent<CoinWidget>(); widget && o.activeInHierarchy()) shown.push_back(widget->coinText->text);
        });
        return shown;
    }

    FailingStore failing;
    std::unique_ptr<ContentDb> content;
};

TEST_F(StoreFailureInPlayTest, RefusedWritesChangeNothingAndAlertEachTime) {
    ASSERT_FALSE(AlertShown());
    failing.failWrites = true;
    CoinManager::Instance().EarnCoins(10);
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value(), 40);
    ASSERT_FALSE(CountersShow().empty());
    for (const std::string& shown : CountersShow()) EXPECT_EQ(shown, "40");

    Frames(2, 1.0 / 60.0);
    ASSERT_TRUE(AlertShown());
    AlertPopup* alert = AlertPopup::instance().TryGet();
    EXPECT_EQ(alert->message->text, AlertPopup::kSaveFailedText);

    // A purchase the store refuses takes no coins and gives no level; a script's write fails softly.
    PlayerUpgradeManager& shop = PlayerUpgradeManager::Instance();
    shop.TryUpgrade(shop.currentWeaponUpgradeLevel);
    ScriptStep setInt;
    setInt.action = ScriptStep::Action::SetInt;
    setInt.key = "COINS";
    setInt.value = 5000;
    ScriptRunner runner(Script{{setInt}});
    runner.BeforeFrame(engine);
    EXPECT_TRUE(runner.Done());
    EXPECT_EQ(failing.held.Entries(), (std::map<std::string, int32_t>{{"COINS", 40}, {"Level", 1}}));
    EXPECT_EQ(shop.currentWeaponUpgradeLevel.Value(), 1);
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value(), 40);
    EXPECT_EQ(failing.refusedWrites, 3);
    EXPECT_EQ(CountLog(LogLevel::Error, {"saved progress"}), 3);

    // It closes by itself on real time; a later failure brings it back, and one while it shows keeps
    // it up for its full time again.
    Frames(int(alert->showSeconds * 60) + 30, 1.0 / 60.0);
    EXPECT_FALSE(AlertShown());
    CoinManager::Instance().EarnCoins(1);
    Frames(30, 1.0 / 60.0);
    EXPECT_TRUE(AlertShown());
    EXPECT_EQ(alert->message->text, AlertPopup::kSaveFailedText);
    Frames(int(alert->showSeconds * 60) - 60, 1.0 / 60.0);
    CoinManager::Instance().EarnCoins(1);
    Frames(90, 1.0 / 60.0);
    EXPECT_TRUE(AlertShown());
    Frames(int(alert->showSeconds * 60), 1.0 / 60.0);
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(CountLog(LogLevel::Exception), 0) << JournalText();
}

// A browser that gives the page no storage: the run is kept in memory, and the player learns at
// the first screen that nothing will be saved, once, while the game plays on.
TEST(NoStorageNoticeTest, TheFirstScreenSaysNothingWillBeSavedOnce) {
    Log::SetEcho(false);
    MemoryStore store;
    Engine engine(1);
    RegisterGameTypes();
    engine.SetStore(&store);
    engine.storeFailures().ReportNoStorage("no storage for the page");
    ContentDb content(GR_SOURCE_CONTENT, engine);
    engine.LoadSceneNow(0);
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);

    AlertPopup* alert = AlertPopup::instance().TryGet();
    ASSERT_TRUE(alert && alert->gameObject().activeInHierarchy());
    EXPECT_EQ(alert->message->text, AlertPopup::kNoStorageText);
    CoinManager::Instance().EarnCoins(10);
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value(), 10);
    for (int i = 0; i < int(alert->showSeconds * 60) + 30; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(alert->gameObject().activeInHierarchy());
    EXPECT_FALSE(engine.storeFailures().TakeAnnouncement());
}

}  // namespace alert_popup_test
