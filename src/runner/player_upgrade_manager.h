#pragma once
#include <cstdint>
#include <limits>

#include "platform/scene/persistent_int.h"
#include "platform/scene/singleton.h"

// The two upgrades bought with coins: the weapon upgrade (the level every run starts at) and
// the gem upgrade (coins paid per victory). Each costs 10 x its level + 10.
class PlayerUpgradeManager : public Manager<PlayerUpgradeManager> {
public:
    // The highest level whose price still fits a 32-bit balance.
    static constexpr int32_t kMaxLevel = (std::numeric_limits<int32_t>::max() - 10) / 10;

    PersistentInt currentWeaponUpgradeLevel{"WEAPON_UPGRADE", 1, 1, kMaxLevel};
    PersistentInt currentGemUpgradeLevel{"GEM_UPGRADE", 1, 1, kMaxLevel};

    void Awake() override { Manager<PlayerUpgradeManager>::Awake(); }
    // Coins and level are one transaction on the stored values: a kill, a failed write or another copy of
    // the game never takes the coins without the level.
    virtual void TryUpgrade(PersistentInt& playerPref);
    virtual int Cost(PersistentInt& level);
    // Also false at the top level, and for a price below zero: a purchase never raises the balance.
    bool CanUpgrade(PersistentInt& playerPref);

    static void Describe(Fields& f);

private:
    static int PriceAt(int32_t level);
    // Whether `balance` buys the step after `level` below `maximum`.
    static bool Affordable(int32_t level, int32_t maximum, int32_t balance);
};
