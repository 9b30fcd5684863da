/*
 * Offers developer shortcuts that pass straight on to the coin, playtime, level and ad managers.
 * Start hides the panel outside the editor, but the methods stay in the method table, so each tool
 * calls NeedEditor before it touches any state. A new tool needs the same first line.
 */
#include "ui/developer_panel.h"

#include <stdexcept>
#include <string>

#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "ui/ad_manager.h"
#include "ui/playtime_controller.h"

namespace {
// The panel's tools work in the authoring mode only; reached otherwise (a script's call, a stray
// event) they refuse, so that nothing passes for done.
void NeedEditor(const char* tool) {
    // The exception names the tool, as in "PlayLevel works with --editor only".
    if (!Application::isEditor()) throw std::logic_error(std::string(tool) + " works with --editor only");
}
}  // namespace

void DeveloperPanel::Start() {
    if (!Application::isEditor()) gameObject().SetActive(false);
}

void DeveloperPanel::EarnCoins() {
    NeedEditor("EarnCoins");
    CoinManager::Instance().EarnCoins();
}

void DeveloperPanel::SpendCoins() {
    NeedEditor("SpendCoins");
    CoinManager::Instance().SpendCoins();
}

void DeveloperPanel::DeletePrefs() {
    NeedEditor("DeletePrefs");
    PlaytimeController::instance()->DeletePrefs();
}

void DeveloperPanel::PlayLevel(int counter) {
    NeedEditor("PlayLevel");
    // The counter is set before the menu loads, because the menu's level is built from it.
    LevelManager::Instance().persistentLevel.Value(counter);
    PlaytimeController::instance()->LoadMenuWindow();
}

void DeveloperPanel::TestRewardedVideo() {
    NeedEditor("TestRewardedVideo");
    // The callback captures nothing and looks up the coin manager when the reward is paid, so it
    // does not depend on this panel still existing. The second argument is only the text for the
    // log.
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
