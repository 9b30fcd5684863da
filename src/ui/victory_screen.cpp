#include "ui/victory_screen.h"

#include "coins/coin_manager.h"
#include "flow/playtime_controller.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_position.h"
#include "runner/player_upgrade_manager.h"

int VictoryScreen::Reward() { return 15 + 5 * PlayerUpgradeManager::Instance().currentGemUpgradeLevel.Value(); }

void VictoryScreen::Show() {
    UiWindow::Show();
    coinLabel->SetText("+" + std::to_string(Reward()));
}

void VictoryScreen::EarnCoinsFromVictory(int) {
    CoinManager::Instance().EarnCoinFromPosition(Reward(), UiPosition::Get(coinWidget->transform()), false);
}

void VictoryScreen::NoThanks() { PlaytimeController::instance->LoadMenuWindow(); }

void VictoryScreen::Describe(Fields& f) {
    UiWindow::Describe(f);
    f.Add("coinWidget", &VictoryScreen::coinWidget).Add("coinLabel", &VictoryScreen::coinLabel);
}

void VictoryScreen::Methods(MethodTable& m) {
    m.Add("EarnCoinsFromVictory", &VictoryScreen::EarnCoinsFromVictory)
        .Add("NoThanks", &VictoryScreen::NoThanks)
        .Add("TryGet80Coins", &VictoryScreen::TryGet80Coins);
}
