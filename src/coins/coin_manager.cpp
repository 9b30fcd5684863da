#include "coins/coin_manager.h"

#include "coins/coin_feedback.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"

void CoinManager::EarnCoins(int coinIncrease) {
    coinCurrency.Value(coinCurrency.Value() + coinIncrease);
    onCoinChange.Call();
}

void CoinManager::SpendCoins(int coinDecrease) {
    coinCurrency.Value(coinCurrency.Value() - coinDecrease);
    onCoinChange.Call();
}

void CoinManager::EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition) {
    CoinFeedback::Instance().EarnCoinFromPosition(quantity, position, isWorldPosition);
}

void CoinManager::Describe(Fields& f) { f.Show("coinCurrency", &CoinManager::coinCurrency); }

void CoinManager::Methods(MethodTable& m) {
    m.Add("EarnCoins", static_cast<void (CoinManager::*)()>(&CoinManager::EarnCoins))
        .Add("SpendCoins", static_cast<void (CoinManager::*)()>(&CoinManager::SpendCoins))
        .Add("EarnCoinsAmount", static_cast<void (CoinManager::*)(int)>(&CoinManager::EarnCoins))
        .Add("SpendCoinsAmount", static_cast<void (CoinManager::*)(int)>(&CoinManager::SpendCoins));
}
