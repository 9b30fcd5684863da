#include "runner/player_upgrade_manager.h"

#include <optional>
#include <vector>

#include "coins/coin_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/core/field_codecs.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "runner/player.h"
#include "runner/player_level.h"

int PlayerUpgradeManager::Cost(PersistentInt& level) { return PriceAt(level.Value()); }

int PlayerUpgradeManager::PriceAt(int32_t level) { return ClampToInt32(int64_t{level} * 10 + 10); }

bool PlayerUpgradeManager::Affordable(int32_t level, int32_t maximum, int32_t balance) {
    const int cost = PriceAt(level);
    return cost >= 0 && level < maximum && balance >= cost;
}

bool PlayerUpgradeManager::CanUpgrade(PersistentInt& playerPref) {
    return Affordable(playerPref.Value(), playerPref.maximum(), CoinManager::Instance().coinCurrency.Value());
}

void PlayerUpgradeManager::TryUpgrade(PersistentInt& playerPref) {
    if (!CanUpgrade(playerPref)) return;
    CoinManager& wallet = CoinManager::Instance();
    // Priced and paid from what the store holds inside the purchase's transaction: another copy of the
    // game may have spent the coins or bought the level since this one last read them.
    // The level is written first: a store without transactions that refuses a write part-way then
    // leaves the coins as they were.
    const bool bought = PersistentInt::Update({&playerPref, &wallet.coinCurrency}, [&](const std::vector<int32_t>& stored) {
        const int32_t level = stored[0], balance = stored[1];
        if (!Affordable(level, playerPref.maximum(), balance)) return std::optional<std::vector<int32_t>>();
        return std::optional(std::vector<int32_t>{level + 1, balance - PriceAt(level)});
    });
    if (!bought) return;
    wallet.onCoinChange.Call();
    Log::Info("NEW VALUE -> " + std::to_string(playerPref.Value()));
    Player::Instance().playerLevel->Reset();
    VibrationManager::Instance().SmallVibration();
}

void PlayerUpgradeManager::Describe(Fields& f) {
    f.Show("currentWeaponUpgradeLevel", &PlayerUpgradeManager::currentWeaponUpgradeLevel)
        .Doc("the level a run starts at, stored as \"WEAPON_UPGRADE\"")
        .Show("currentGemUpgradeLevel", &PlayerUpgradeManager::currentGemUpgradeLevel)
        .Doc("each step adds 5 coins to a win's base reward; stored as \"GEM_UPGRADE\"");
}
