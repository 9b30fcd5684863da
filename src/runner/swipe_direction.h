/*
 * Names the four swipe directions. The numbers matter, because SwipeDetector hands its listeners
 * the integer value in a JSON array.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

enum class SwipeDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

template <>
struct EnumNames<SwipeDirection> {
    static constexpr std::pair<SwipeDirection, std::string_view> values[] = {
        {SwipeDirection::Up, "Up"}, {SwipeDirection::Down, "Down"}, {SwipeDirection::Right, "Right"}, {SwipeDirection::Left, "Left"}};
};
