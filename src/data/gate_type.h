#pragma once
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

// Whether a gate stands in the ally (blue) or the enemy (red) colours.
enum class GateType : int32_t { ENEMY = 0, ALLY = 1 };

template <>
struct EnumNames<GateType> {
    static constexpr std::pair<GateType, std::string_view> values[] = {{GateType::ENEMY, "ENEMY"}, {GateType::ALLY, "ALLY"}};
};
