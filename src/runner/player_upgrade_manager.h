#pragma once
#include <cstdint>
#include <limits>

#include "platform/singleton.h"
#include "platform/persistent_int.h"

// The two upgrades bought with coins: the weapon upgrade (the level every run starts at) and
// the gem upgrade (coins paid per victory). Each costs 10 x its level + 10.
class PlayerUpgradeManager : public Manager<PlayerUpgradeManager> {
public:
    // The highest level whose price still fits a 32-bit balance.
    static constexpr int32_t kMaxLevel = (std::numeric_limits<int32_t>::max() - 10) / 10;

    // The level a run starts at, stored as "WEAPON_UPGRADE".
    PersistentInt currentWeaponUpgradeLevel{"WEAPON_UPGRADE", 1, 1, kMaxLevel};
    // Each step adds 5 coins to a win's base reward; stored as "GEM_UPGRADE".
    PersistentInt currentGemUpgradeLevel{"GEM_UPGRADE", 1, 1, kMaxLevel};

    void Awake() override { Manager<PlayerUpgradeManager>::Awake(); }
    // Coins and level are one write: a kill or a failed write never takes the coins without the level.
    virtual void TryUpgrade(PersistentInt& playerPref);
    virtual int Cost(PersistentInt& level);
    // Also false at the top level, and for a price below zero: a purchase never raises the balance.
    bool CanUpgrade(PersistentInt& playerPref);

    static void Describe(Fields& f);
};
