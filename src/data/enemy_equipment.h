/*
 * An equipment entry, held by value in EnemyConfigurationData's list.
 */
#pragma once
#include <cstdint>

#include "platform/core/describable.h"

class Fields;

struct EnemyEquipment : Describable {
    int32_t minLevel = 0;
    static void Describe(Fields& f);
};
