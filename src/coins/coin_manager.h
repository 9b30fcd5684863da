#pragma once
#include <glm/glm.hpp>

#include "platform/core/callback_list.h"
#include "platform/scene/persistent_int.h"
#include "platform/scene/singleton.h"

// The wallet. The balance lives in the store so it survives restarts; every change is announced.
// Every change is added to the stored balance inside one store transaction, so two copies of the
// game on one save never lose each other's coins. The balance stays within 0 and the 32-bit top;
// a change the store refuses is not made and not announced.
class CoinManager : public Manager<CoinManager> {
public:
    CallbackList<> onCoinChange;
    PersistentInt coinCurrency{"COINS", 0, 0};

    void EarnCoins(int coinIncrease);
    void SpendCoins(int coinDecrease);
    void EarnCoins() { EarnCoins(500); }
    void SpendCoins() { SpendCoins(500); }
    // Credits `quantity` at once, then flies that many coins from `position` to the counter for show.
    void EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition);

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    // True when the store kept the new balance; `announce` calls onCoinChange then.
    bool Change(int64_t delta, bool announce);
};
