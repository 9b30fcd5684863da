#pragma once
#include "platform/singleton.h"
#include "platform/persistent_int.h"

// The two upgrades bought with coins: the weapon upgrade (the level every run starts at) and
// the gem upgrade (coins paid per victory). Each costs 10 x its level + 10.
class PlayerUpgradeManager : public Manager<PlayerUpgradeManager> {
public:
    PersistentInt currentWeaponUpgradeLevel{"WEAPON_UPGRADE", 1};
    PersistentInt currentGemUpgradeLevel{"GEM_UPGRADE", 1};

    void Awake() override { Manager<PlayerUpgradeManager>::Awake(); }
    virtual void TryUpgrade(PersistentInt& playerPref);
    virtual int Cost(PersistentInt& level);
    bool CanUpgrade(PersistentInt& playerPref);

    static void Describe(Fields& f);
};
