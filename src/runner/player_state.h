/*
 * Alive and dead as fixed 32-bit numbers, each paired with its name; a new state needs both.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

enum class PlayerState : int32_t { Alive = 0, Dead = 1 };

template <>
struct EnumNames<PlayerState> {
    static constexpr std::pair<PlayerState, std::string_view> values[] = {{PlayerState::Alive, "Alive"}, {PlayerState::Dead, "Dead"}};
};
