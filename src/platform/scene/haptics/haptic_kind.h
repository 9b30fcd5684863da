#pragma once
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

// The haptics a phone can play: three strengths of a tap and two patterns for outcomes.
enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

template <>
struct EnumNames<HapticKind> {
    static constexpr std::pair<HapticKind, std::string_view> values[] = {
        {HapticKind::LightImpact, "LightImpact"}, {HapticKind::MediumImpact, "MediumImpact"},
        {HapticKind::HeavyImpact, "HeavyImpact"}, {HapticKind::Success, "Success"},
        {HapticKind::Failure, "Failure"},
    };
};
