#pragma once
#include <vector>

#include "data/enemy_equipment.h"
#include "platform/core/record.h"

// Carried in the game data for the authoring side; no step of the game reads it.
class EnemyConfigurationData : public Record {
public:
    std::vector<EnemyEquipment> enemyEquipments;
    static void Describe(Fields& f);
};
