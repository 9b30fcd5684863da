#include "data/materials_data.h"

#include "platform/field_codecs.h"

void MaterialsData::Describe(Fields& f) {
    f.Add("blueStickmanMaterial", &MaterialsData::blueStickmanMaterial)
        .Add("blueStickmanArmorMaterial", &MaterialsData::blueStickmanArmorMaterial)
        .Add("redStickmanMaterial", &MaterialsData::redStickmanMaterial)
        .Add("redStickmanArmorMaterial", &MaterialsData::redStickmanArmorMaterial)
        .Add("redTowerMaterial", &MaterialsData::redTowerMaterial)
        .Add("blueTowerMaterial", &MaterialsData::blueTowerMaterial)
        .Add("redGradientMaterial", &MaterialsData::redGradientMaterial)
        .Add("blueGradientMaterial", &MaterialsData::blueGradientMaterial)
        .Add("color", &MaterialsData::color);
}
