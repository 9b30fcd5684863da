/*
 * Ties a button to one stored upgrade level, given by Setup; until then clicks buy nothing and the
 * refreshes leave the button alone. UpdateText writes the level and price, UpdateButton decides
 * whether the button can be pressed, and a click runs both. Start subscribes to the menu's showing
 * and to changes of the coin balance.
 */
#include "ui/upgrade_button.h"

#include "coins/coin_manager.h"
#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player_upgrade_manager.h"
#include "ui/menu_screen.h"

void UpgradeButton::Setup(PersistentInt& playerPref) {
    // Only the address is kept, so the value must outlive the button's use of it.
    currentUpgradeManager = &playerPref;
    _action = &PlayerUpgradeManager::Instance();
}

void UpgradeButton::Start() {
    button = GetComponent<Button>();
    MenuScreen::instance()->onShow.Register(this, &UpgradeButton::ShouldShow);
    // Whatever changes the balance (a purchase, a coin landing, a reward) may change what is affordable.
    CoinManager::Instance().onCoinChange.Register(this, &UpgradeButton::UpdateButton);
    // The menu may already have been shown before this registration, so the check is also made
    // now.
    ShouldShow();
}

// Hidden at level 0 and shown from level 1 on.
void UpgradeButton::ShouldShow() { gameObject().SetActive(LevelManager::Instance().Level() > 0); }

void UpgradeButton::Show() {
    UpdateText();
    // The labels change at once, but whether the button can be pressed is worked out half a second
    // later.
    RefreshLater();
}

Routine UpgradeButton::RefreshLater() {
    Ref<UpgradeButton> self = this;
    co_await WaitSeconds(0.5);
    self->UpdateButton();
}

void UpgradeButton::OnClick() {
    if (_action && currentUpgradeManager) _action->TryUpgrade(*currentUpgradeManager);
    // Refreshed whether or not the purchase went through.
    UpdateText();
    UpdateButton();
}

void UpgradeButton::UpdateText() {
    if (!currentUpgradeManager) return;
    levelLabel->SetText("LEVEL " + std::to_string(currentUpgradeManager->Value()));
    priceLabel->SetText(std::to_string(PlayerUpgradeManager::Instance().Cost(*currentUpgradeManager)));
}

void UpgradeButton::UpdateButton() {
    // Show can lead here before Start has looked the button up.
    if (!button) button = GetComponent<Button>();
    if (button && currentUpgradeManager) button->SetInteractable(PlayerUpgradeManager::Instance().CanUpgrade(*currentUpgradeManager));
}

void UpgradeButton::Describe(Fields& f) {
    f.Add("levelLabel", &UpgradeButton::levelLabel)
        .Doc("shows the upgrade's level")
        .Add("priceLabel", &UpgradeButton::priceLabel)
        .Doc("shows the next step's price");
}

void UpgradeButton::Methods(MethodTable& m) {
    m.Add("OnClick", &UpgradeButton::OnClick).Add("Show", &UpgradeButton::Show).Add("ShouldShow", &UpgradeButton::ShouldShow);
}
