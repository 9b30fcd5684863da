#pragma once
#include <cstdint>

#include "platform/core/describable.h"

class Fields;

struct EnemyEquipment : Describable {
    int32_t minLevel = 0;  // the lowest level that wears this equipment
    static void Describe(Fields& f);
};
