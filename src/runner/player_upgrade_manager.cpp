#include "runner/player_upgrade_manager.h"

#include "coins/coin_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/field_codecs.h"
#include "platform/log.h"
#include "runner/player.h"
#include "runner/player_level.h"

int PlayerUpgradeManager::Cost(PersistentInt& level) { return level.Value() * 10 + 10; }

bool PlayerUpgradeManager::CanUpgrade(PersistentInt& playerPref) {
    return CoinManager::Instance().coinCurrency.Value() >= Cost(playerPref);
}

void PlayerUpgradeManager::TryUpgrade(PersistentInt& playerPref) {
    if (!CanUpgrade(playerPref)) return;
    CoinManager::Instance().EarnCoins(-Cost(playerPref));
    playerPref.Value(playerPref.Value() + 1);
    Log::Info("NEW VALUE -> " + std::to_string(playerPref.Value()));
    Player::Instance().playerLevel->Reset();
    VibrationManager::Instance().SmallVibration();
}

void PlayerUpgradeManager::Describe(Fields& f) {
    f.Show("currentWeaponUpgradeLevel", &PlayerUpgradeManager::currentWeaponUpgradeLevel)
        .Show("currentGemUpgradeLevel", &PlayerUpgradeManager::currentGemUpgradeLevel);
}
