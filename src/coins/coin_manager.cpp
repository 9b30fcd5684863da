#include "coins/coin_manager.h"

#include <optional>
#include <string>
#include <vector>

#include "coins/coin_feedback.h"
#include "platform/core/field_codecs.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/scene/method_table.h"

bool CoinManager::Change(int64_t delta, bool announce) {
    // Added to the balance the store holds now: another copy of the game may have changed it.
    const bool changed = PersistentInt::Update({&coinCurrency}, [&](const std::vector<int32_t>& stored) {
        return std::optional(std::vector<int32_t>{SaturatingAdd(stored[0], delta)});
    });
    if (changed && announce) onCoinChange.Call();
    return changed;
}

void CoinManager::EarnCoins(int coinIncrease) { Change(coinIncrease, true); }

void CoinManager::SpendCoins(int coinDecrease) { Change(-int64_t{coinDecrease}, true); }

void CoinManager::EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition) {
    // The whole reward is saved at once, in one write: the flight only shows it arriving, so closing
    // the game while coins fly loses nothing.
    if (quantity <= 0 || !Change(quantity, false)) return;
    if (!CoinFeedback::Exists()) {
        Log::Error("No CoinFeedback in the scene: " + std::to_string(quantity) + " coins credited without their flight");
        onCoinChange.Call();
        return;
    }
    // The flight announces the change once its coins are in the air, so no counter jumps ahead.
    CoinFeedback::Instance().EarnCoinFromPosition(quantity, position, isWorldPosition);
}

void CoinManager::Describe(Fields& f) { f.Show("coinCurrency", &CoinManager::coinCurrency)
        .Doc("the balance, kept in the store under \"COINS\""); }

void CoinManager::Methods(MethodTable& m) {
    // The casts pick one overload each: the plain names reach the fixed 500-coin versions, the
    // Amount names those that take a number.
    m.Add("EarnCoins", static_cast<void (CoinManager::*)()>(&CoinManager::EarnCoins))
        .Add("SpendCoins", static_cast<void (CoinManager::*)()>(&CoinManager::SpendCoins))
        .Add("EarnCoinsAmount", static_cast<void (CoinManager::*)(int)>(&CoinManager::EarnCoins))
        .Add("SpendCoinsAmount", static_cast<void (CoinManager::*)(int)>(&CoinManager::SpendCoins));
}
