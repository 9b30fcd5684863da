/*
 * Lists the single level threshold of an equipment entry.
 */
#include "data/enemy_equipment.h"

#include "platform/core/field_codecs.h"

void EnemyEquipment::Describe(Fields& f) {
    f.Add("minLevel", &EnemyEquipment::minLevel)
        .Doc("the lowest level that wears this equipment");
}
