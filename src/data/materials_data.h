/*
 * Holds one material slot per coloured part for each side, so code can pick a side's look from a
 * single record.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/record.h"
#include "platform/render/material.h"

// The materials that tell allies (blue) from enemies (red).
class MaterialsData : public Record {
public:
    // The slots start null and the class deletes none of them: it points at materials without
    // owning them.
    const Material* blueStickmanMaterial = nullptr;
    const Material* blueStickmanArmorMaterial = nullptr;
    const Material* redStickmanMaterial = nullptr;
    const Material* redStickmanArmorMaterial = nullptr;
    const Material* redTowerMaterial = nullptr;
    const Material* blueTowerMaterial = nullptr;
    const Material* redGradientMaterial = nullptr;
    const Material* blueGradientMaterial = nullptr;
    std::vector<glm::vec4> color;

    static void Describe(Fields& f);
};
