/*
 * Offers test actions for coins, saved prefs, the current level and rewarded videos, and leaves
 * the work to the managers concerned. Each action checks for the editor itself, because hiding the
 * panel's object does not stop other code or the method table from calling it.
 */
#include "ui/developer_panel.h"

#include <string>

#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/method_table.h"
#include "ui/ad_manager.h"
#include "ui/playtime_controller.h"

void DeveloperPanel::Start() {
    if (!Application::isEditor()) gameObject().SetActive(false);
}

void DeveloperPanel::EarnCoins() {
    if (Application::isEditor()) CoinManager::Instance().EarnCoins();
}

void DeveloperPanel::SpendCoins() {
    if (Application::isEditor()) CoinManager::Instance().SpendCoins();
}

void DeveloperPanel::DeletePrefs() {
    if (Application::isEditor()) PlaytimeController::instance->DeletePrefs();
}

void DeveloperPanel::PlayLevel(int counter) {
    if (!Application::isEditor()) return;
    // Stored before the menu loads, so the menu's level is built from the new counter.
    LevelManager::Instance().persistentLevel.Value(counter);
    PlaytimeController::instance->LoadMenuWindow();
}

void DeveloperPanel::TestRewardedVideo() {
    if (!Application::isEditor()) return;
    // The callback captures nothing and looks up the coin manager only when the reward is paid, so
    // it does not depend on this panel still existing.
    AdManager::Instance().ShowRewardedVideo([] { CoinManager::Instance().EarnCoins(kTestVideoReward); },
                                            "DeveloperPanel: earn " + std::to_string(kTestVideoReward) + " coins");
}

void DeveloperPanel::Methods(MethodTable& m) {
    m.Add("EarnCoins", &DeveloperPanel::EarnCoins)
        .Add("SpendCoins", &DeveloperPanel::SpendCoins)
        .Add("DeletePrefs", &DeveloperPanel::DeletePrefs)
        .Add("PlayLevel", &DeveloperPanel::PlayLevel)
        .Add("TestRewardedVideo", &DeveloperPanel::TestRewardedVideo);
}
