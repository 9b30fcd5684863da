#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/record.h"
#include "platform/render/material.h"

// The materials that tell allies (blue) from enemies (red).
class MaterialsData : public Record {
public:
    const Material* blueStickmanMaterial = nullptr;       // body of an ally stickman
    const Material* blueStickmanArmorMaterial = nullptr;  // armour of an ally stickman
    const Material* redStickmanMaterial = nullptr;        // body of an enemy stickman
    const Material* redStickmanArmorMaterial = nullptr;   // armour of an enemy stickman
    const Material* redTowerMaterial = nullptr;           // the enemy side's gate tower
    const Material* blueTowerMaterial = nullptr;          // the ally side's gate tower
    const Material* redGradientMaterial = nullptr;        // the enemy gate's glow
    const Material* blueGradientMaterial = nullptr;       // the ally gate's glow
    std::vector<glm::vec4> color;                         // extra colours carried with the record

    static void Describe(Fields& f);
};
