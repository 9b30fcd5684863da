/*
 * Lists a level's colours and the materials some of them go to. Road, kerb and ground each pair a
 * colour with the material that receives it, so both halves of a pair should be set together; the
 * sky and fog colours have no material here. LevelData points to a palette through _palette.
 */
#include "data/level_palette.h"

#include "platform/core/field_codecs.h"

void LevelPalette::Describe(Fields& f) {
    f.Add("skyTop", &LevelPalette::skyTop)
        .Doc("colour at the top of the sky")
        .Add("skyBottom", &LevelPalette::skyBottom)
        .Doc("colour at the horizon")
        .Add("fog", &LevelPalette::fog)
        .Doc("colour the far track fades into")
        .Add("road", &LevelPalette::road)
        .Doc("colour given to the road material")
        .Add("kerb", &LevelPalette::kerb)
        .Doc("colour given to the kerb material")
        .Add("ground", &LevelPalette::ground)
        .Doc("colour given to the ground material")
        .Add("roadMaterial", &LevelPalette::roadMaterial)
        .Doc("the material the road is authored with")
        .Add("kerbMaterial", &LevelPalette::kerbMaterial)
        .Doc("the material the kerbs are authored with")
        .Add("groundMaterial", &LevelPalette::groundMaterial)
        .Doc("the material the ground is authored with");
}
