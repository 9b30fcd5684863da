/*
 * Sells upgrades for coins, with the price taken from the level already owned. TryUpgrade checks
 * the purchase, writes balance and level together, and only after a successful write announces the
 * coins and resets the runner's level.
 */
#include "runner/player_upgrade_manager.h"

#include "coins/coin_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/field_codecs.h"
#include "platform/log.h"
#include "platform/saturating.h"
#include "runner/player.h"
#include "runner/player_level.h"

// Widened to 64 bits before multiplying, so a high level cannot overflow on the way to the clamp.
// Level 1 costs 20.
int PlayerUpgradeManager::Cost(PersistentInt& level) { return ClampToInt32(int64_t{level.Value()} * 10 + 10); }

bool PlayerUpgradeManager::CanUpgrade(PersistentInt& playerPref) {
    const int cost = Cost(playerPref);
    return cost >= 0 && playerPref.Value() < playerPref.maximum() &&
           CoinManager::Instance().coinCurrency.Value() >= cost;
}

void PlayerUpgradeManager::TryUpgrade(PersistentInt& playerPref) {
    if (!CanUpgrade(playerPref)) return;
    CoinManager& wallet = CoinManager::Instance();
    // Worked out before the write, because the price is read from the level that the write raises.
    const int32_t balance = wallet.coinCurrency.Value() - Cost(playerPref);
    if (!PersistentInt::WriteTogether({{&wallet.coinCurrency, balance}, {&playerPref, playerPref.Value() + 1}})) return;
    wallet.onCoinChange.Call();
    Log::Info("NEW VALUE -> " + std::to_string(playerPref.Value()));
    // Reset reads the stored weapon level, so a new start level shows on the runner at once.
    Player::Instance().playerLevel->Reset();
    VibrationManager::Instance().SmallVibration();
}

void PlayerUpgradeManager::Describe(Fields& f) {
    f.Show("currentWeaponUpgradeLevel", &PlayerUpgradeManager::currentWeaponUpgradeLevel)
        .Doc("the level a run starts at, stored as \"WEAPON_UPGRADE\"")
        .Show("currentGemUpgradeLevel", &PlayerUpgradeManager::currentGemUpgradeLevel)
        .Doc("each step adds 5 coins to a win's base reward; stored as \"GEM_UPGRADE\"");
}
