/*
 * Changes the balance and calls onCoinChange only when the store has taken the new value. Coins
 * earned at a place on screen go to CoinFeedback, which comes back to EarnCoins as they land, so
 * the balance rises over the flight and not at the call.
 */
#include "coins/coin_manager.h"

#include <string>

#include "coins/coin_feedback.h"
#include "platform/field_codecs.h"
#include "platform/log.h"
#include "platform/method_table.h"
#include "platform/saturating.h"

void CoinManager::EarnCoins(int coinIncrease) {
    if (coinCurrency.Value(SaturatingAdd(coinCurrency.Value(), coinIncrease))) onCoinChange.Call();
}

void CoinManager::SpendCoins(int coinDecrease) {
    // The amount is widened to 64 bits before its sign is turned, since the lowest 32-bit value,
    // -2147483648, has no positive counterpart in 32 bits.
    if (coinCurrency.Value(SaturatingAdd(coinCurrency.Value(), -int64_t{coinDecrease}))) onCoinChange.Call();
}

void CoinManager::EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition) {
    // Coins earned are never lost to a missing effect: without the flight they are credited at once.
    if (!CoinFeedback::Exists()) {
        Log::Error("No CoinFeedback in the scene: " + std::to_string(quantity) + " coins credited without their flight");
        EarnCoins(quantity);
        return;
    }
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
