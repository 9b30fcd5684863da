#pragma once
#include <cstdint>

#include "data/gate_type.h"
#include "platform/core/describable.h"

class Fields;

// One gate of a row: its type, and its level offset (or, with forced values, its level).
struct GateConfig : Describable {
    GateType gateType = GateType::ENEMY;
    int32_t level = 0;
    static void Describe(Fields& f);
};
