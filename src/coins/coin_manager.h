#pragma once
#include <glm/glm.hpp>

#include "platform/singleton.h"
#include "platform/callback_list.h"
#include "platform/persistent_int.h"

// The wallet. The balance lives in the store so it survives restarts; every change is announced.
// Sums stop at the 32-bit limits; a change the store refuses is not made and not announced.
class CoinManager : public Manager<CoinManager> {
public:
    CallbackList<> onCoinChange;
    PersistentInt coinCurrency{"COINS", 0};  // the balance, kept in the store under "COINS"

    void EarnCoins(int coinIncrease);
    void SpendCoins(int coinDecrease);
    void EarnCoins() { EarnCoins(500); }
    void SpendCoins() { SpendCoins(500); }
    void EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition);

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
