#include "ui/menu_screen.h"

#include "flow/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/input.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_helper.h"
#include "runner/player.h"
#include "runner/player_upgrade_manager.h"
#include "ui/playtime_controller.h"
#include "ui/popup_manager.h"
#include "ui/upgrade_button.h"

void MenuScreen::Awake() {
    Singleton::Awake();
    _levelManager = &LevelManager::Instance();
    _player = &Player::Instance();
    PlayerUpgradeManager& upgrades = PlayerUpgradeManager::Instance();
    if (levelUpgrade) levelUpgrade->Setup(upgrades.currentWeaponUpgradeLevel);
    if (gemUpgrade) gemUpgrade->Setup(upgrades.currentGemUpgradeLevel);
}

void MenuScreen::Show() {
    UiWindow::Show();
    levelLabel->SetText("LEVEL " + _levelManager->GetLevelText());
    _player->Reset();
    bool built = true;
    try {
        _levelManager->GoToLevel();
    } catch (const std::exception&) {
        built = false;  // the level manager logged which level is missing
    }
    if (messageLabel) {
        messageLabel->gameObject().SetActive(!built);
        if (!built) messageLabel->SetText("This level could not be loaded");
    }
    if (levelUpgrade) levelUpgrade->Show();
    if (gemUpgrade) gemUpgrade->Show();
}

void MenuScreen::Update() {
    FadeStep();
    // A run starts once: only from the menu that is current and not fading, once per frame,
    // only when its level was built, and never while a dialog is up.
    if (hide || PlaytimeController::instance()->currentScreen != this || !_levelManager->HasLevel()) return;
    if (startedFrame_ == Time::frameCount()) return;
    // A key or tap meant for an open dialog never starts the run behind it.
    if (PopupManager* popups = PopupManager::instance().TryGet(); popups && popups->IsBusy()) return;
    bool tap = Input::anyKeyDown() && !UIHelper::IsOverUI();  // the scene is searched only on a press
    bool key = Input::GetAxis("Vertical") > 0.0f;
    if (tap || key) StartGame();
}

void MenuScreen::StartGame() {
    startedFrame_ = Time::frameCount();
    // A death outside a run fails nothing; a run must never start with that runner.
    if (_player->currentPlayerState != PlayerState::Alive) {
        Log::Error("The runner was down on the menu: reset and the level built again before the run");
        _player->Reset();
        _levelManager->GoToLevel();
    }
    PlaytimeController::instance()->StartGame();
    _player->playerFollower->follow = true;
}

void MenuScreen::Describe(Fields& f) {
    f.Add("levelLabel", &MenuScreen::levelLabel)
        .Doc("the number of the level about to be played")
        .Add("messageLabel", &MenuScreen::messageLabel)
        .Doc("shown only when the level could not be built")
        .Add("levelUpgrade", &MenuScreen::levelUpgrade)
        .Doc("buys the starting level")
        .Add("gemUpgrade", &MenuScreen::gemUpgrade)
        .Doc("buys a bigger win reward");
}

void MenuScreen::Methods(MethodTable& m) { m.Add("StartGame", &MenuScreen::StartGame); }
