#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "data/materials_data.h"
#include "platform/core/enum_names.h"

// A gate's type, as content names it (a gate piece's Type1..3, a configuration's gateType).
enum class GateType : int32_t { ENEMY = 0, ALLY = 1 };

// Everything that tells one gate type from another. Whatever the type, the runner that beats a
// gate takes its level and dies of one it cannot beat (Gate::BeatenBy).
struct GateTypeInfo {
    GateType type;
    std::string_view name;                     // as content, the author tool and dumps write it
    const Material* MaterialsData::*tower;     // the posts, and a row's end tower beside it
    const Material* MaterialsData::*gradient;  // the plane between the posts
    std::string_view runnerTrigger;            // the runner's animator trigger as it enters the gate
    bool enemyStance;                          // the stickman's "IsEnemy": the enemy's tint and fighting pose
};

// One row per type; a new type is a new row (and its materials in MaterialsData).
inline constexpr GateTypeInfo kGateTypes[] = {
    {GateType::ENEMY, "ENEMY", &MaterialsData::redTowerMaterial, &MaterialsData::redGradientMaterial, "Attack", true},
    {GateType::ALLY, "ALLY", &MaterialsData::blueTowerMaterial, &MaterialsData::blueGradientMaterial, "Merge", false},
};

// The row of `type`; a value no row has is a fault of the code that made it.
inline const GateTypeInfo& GateTypeInfoOf(GateType type) {
    for (const auto& info : kGateTypes)
        if (info.type == type) return info;
    throw std::out_of_range("gate type " + std::to_string(static_cast<int32_t>(type)) + " has no row");
}

template <>
struct EnumNames<GateType> {
    static constexpr auto values = [] {
        std::array<std::pair<GateType, std::string_view>, std::size(kGateTypes)> names{};
        for (size_t i = 0; i < names.size(); ++i) names[i] = {kGateTypes[i].type, kGateTypes[i].name};
        return names;
    }();
};
