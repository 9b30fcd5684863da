#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/record.h"

class Fields;

// The levels at which a stickman's body changes to the next, stronger-looking one.
class EvolutionData : public Record {
public:
    std::vector<int32_t> LevelUpConfig;
    static void Describe(Fields& f);
};
