#pragma once
#include "runner/player_upgrade_manager.h"

// The upgrade service as authored for the gem button; behaves like its base.
class GemUpgrade : public PlayerUpgradeManager {
public:
    void Awake() override { PlayerUpgradeManager::Awake(); }
};
