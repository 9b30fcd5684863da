// The developer panel: its tools inside the authoring tool, and nothing at all anywhere else.
#include "ui/developer_panel.h"

#include <gtest/gtest.h>

#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/application.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/text_label.h"
#include "ui/ad_manager.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/popup_manager.h"
#include "ui/popup_scene.h"
#include "ui/rewarded_video_popup.h"
#include "ui/ui_types.h"

namespace developer_panel_test {

// Checks the developer panel with the editor flag on and off, in a small scene built by hand and
// then on the shipped menu. StartScene fixes the mode and the saved values before it creates the
// panel and runs a frame, because the tests expect the panel to have settled by then. Results are
// read from the coin manager, the store and the popup queue. Both fixtures clear the static editor
// flag when they end.
class DeveloperPanelTest : public EngineFixture {
protected:
    DeveloperPanelTest() { RegisterGameTypes(); }
    ~DeveloperPanelTest() override { Application::SetEditor(false); }

    // Coins and level saved beforehand, the panel on a menu, and its first frame run.
    void StartScene(bool editor) {
        Application::SetEditor(editor);
        store.SetInt("COINS", 1000);
        store.SetInt("Level", 2);
        GameObject::Create("Canvas")->AddComponent<PlaytimeController>();
        GameObject* menu = GameObject::Create("Menu");
        panel = GameObject::Create("DevPanel", &menu->transform())->AddComponent<DeveloperPanel>();
        Frames(1);
    }
    int Coins() { return CoinManager::Instance().coinCurrency.Value(); }

    PopupScene scene;
    // Null until StartScene has run, so a test calls that first.
    DeveloperPanel* panel = nullptr;
};

TEST_F(DeveloperPanelTest, InsideTheAuthoringToolItsToolsWork) {
    StartScene(true);
    EXPECT_TRUE(panel->gameObject().activeSelf());

    // Earning and spending both move 500 coins: 1000 becomes 1500, and two spends leave 500.
    panel->EarnCoins();
    EXPECT_EQ(Coins(), 1500);
    panel->SpendCoins();
    panel->SpendCoins();
    EXPECT_EQ(Coins(), 500);

    panel->TestRewardedVideo();
    // The request only queues the popup; it takes a frame to show.
    Frames(1);
    ASSERT_TRUE(PopupScene::Shown(*scene.rewarded));
    EXPECT_EQ(Coins(), 500) << "nothing before the video is watched";
    scene.rewarded->Success();
    // The reward of 50 is paid inside Success, with no frame in between, and has reached the store
    // as well.
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(store.GetInt("COINS"), 550);

    panel->DeletePrefs();
    // The saved level goes too, not just the coins.
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(DeveloperPanelTest, OutsideTheAuthoringToolThePanelGoesAndItsToolsRefuse) {
    StartScene(false);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // Reached anyway, as a script or a stray authored event could: an error, never a silent no.
    EXPECT_THROW(panel->EarnCoins(), std::logic_error);
    EXPECT_THROW(panel->SpendCoins(), std::logic_error);
    EXPECT_THROW(panel->TestRewardedVideo(), std::logic_error);
    EXPECT_THROW(panel->PlayLevel(5), std::logic_error);
    EXPECT_THROW(panel->DeletePrefs(), std::logic_error);
    // Gives a popup that was queued despite the error time to show before the checks below.
    Frames(5);
    // The saved values are exactly those from StartScene, so each tool refused before changing
    // anything; PlayLevel(5) would otherwise show up in Level.
    EXPECT_EQ(store.GetInt("COINS"), 1000);
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_TRUE(scene.manager->popupQueue.empty());
    EXPECT_FALSE(scene.rewarded->gameObject().activeSelf());
    EXPECT_EQ(scene.ads->RewardAction.Count(), 0u);
    EXPECT_EQ(CountLog(LogLevel::Info, {"ShowRewardedVideo"}), 0);

    Frames(600);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "gone for good";
}

// PlayLevel rebuilds the real menu, so it runs on the shipped scene, with the menu's own panel.
class DeveloperPanelOnTheShippedMenuTest : public EngineFixture {
protected:
    DeveloperPanelOnTheShippedMenuTest() : db(GR_SOURCE_CONTENT, engine) {
        RegisterGameTypes();
        Application::SetEditor(true);
        // The types and the mode must be in place first, because the scene brings its own panel,
        // which depends on both.
        engine.LoadSceneNow(0);
        Frames(5);
        GameObject* object = GameObject::FindByPath("Canvas/Menu/DevPanel");
        // A missing object leaves the pointer null, so the test can report it with a message
        // instead of crashing in the constructor.
        panel = object ? object->GetComponent<DeveloperPanel>() : nullptr;
    }
    ~DeveloperPanelOnTheShippedMenuTest() override { Application::SetEditor(false); }

    ContentDb db;
    DeveloperPanel* panel = nullptr;
};

TEST_F(DeveloperPanelOnTheShippedMenuTest, PlayLevelSetsTheCounterAndRebuildsTheMenusLevel) {
    ASSERT_NE(panel, nullptr) << "the menu has no developer panel";
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    ASSERT_TRUE(MenuScreen::instance());
    EXPECT_EQ(MenuScreen::instance()->levelLabel->text, "LEVEL 1");

    // Without this the game would already be on the menu and the state and screen checks below
    // would prove nothing.
    PlaytimeController::instance()->StartGame();  // also from a run: it goes back to the menu
    panel->PlayLevel(2);
    // The counter starts at 0 while the label starts at 1: nothing saved reads "LEVEL 1", and a
    // counter of 2 reads "LEVEL 3".
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_EQ(LevelManager::Instance().Level(), 2);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::MENU);
    EXPECT_EQ(PlaytimeController::instance()->currentScreen.TryGet(), MenuScreen::instance().TryGet());
    EXPECT_EQ(MenuScreen::instance()->levelLabel->text, "LEVEL 3");
    EXPECT_TRUE(LevelManager::Instance().HasLevel());
    // Covers the whole journal, scene loading included, so a single warning or error along the way
    // fails the test.
    for (const LogLine& line : Log::Journal()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace developer_panel_test
