/*
 * Binds the material slots of both sides, and the list of extra colours, to record keys spelled
 * like the members. The keys are plain strings, so renaming a member does not rename its key.
 */
#include "data/materials_data.h"

#include "platform/core/field_codecs.h"

// Each Doc text follows the Add it describes, so a new field is inserted as a pair; splitting a
// pair would leave the text beside the wrong field.
void MaterialsData::Describe(Fields& f) {
    f.Add("blueStickmanMaterial", &MaterialsData::blueStickmanMaterial)
        .Doc("body of an ally stickman")
        .Add("blueStickmanArmorMaterial", &MaterialsData::blueStickmanArmorMaterial)
        .Doc("armour of an ally stickman")
        .Add("redStickmanMaterial", &MaterialsData::redStickmanMaterial)
        .Doc("body of an enemy stickman")
        .Add("redStickmanArmorMaterial", &MaterialsData::redStickmanArmorMaterial)
        .Doc("armour of an enemy stickman")
        .Add("redTowerMaterial", &MaterialsData::redTowerMaterial)
        .Doc("the enemy side's gate tower")
        .Add("blueTowerMaterial", &MaterialsData::blueTowerMaterial)
        .Doc("the ally side's gate tower")
        .Add("redGradientMaterial", &MaterialsData::redGradientMaterial)
        .Doc("the enemy gate's glow")
        .Add("blueGradientMaterial", &MaterialsData::blueGradientMaterial)
        .Doc("the ally gate's glow")
        .Add("color", &MaterialsData::color)
        .Doc("extra colours carried with the record");
}
