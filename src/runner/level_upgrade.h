#pragma once
#include "runner/player_upgrade_manager.h"

// The upgrade service as authored for the weapon button; behaves like its base.
class LevelUpgrade : public PlayerUpgradeManager {
public:
    void Awake() override { PlayerUpgradeManager::Awake(); }
};
