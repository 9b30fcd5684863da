/*
 * Lists the equipment entries as one field, each entry described by EnemyEquipment.
 */
#include "data/enemy_configuration_data.h"

#include "platform/core/field_codecs.h"

void EnemyConfigurationData::Describe(Fields& f) {
    f.Add("enemyEquipments", &EnemyConfigurationData::enemyEquipments)
        .Doc("equipment by level, for the authoring side");
}
