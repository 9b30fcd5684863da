#include "data/level_palette.h"

#include "platform/field_codecs.h"

void LevelPalette::Describe(Fields& f) {
    f.Add("skyTop", &LevelPalette::skyTop)
        .Add("skyBottom", &LevelPalette::skyBottom)
        .Add("fog", &LevelPalette::fog)
        .Add("road", &LevelPalette::road)
        .Add("kerb", &LevelPalette::kerb)
        .Add("ground", &LevelPalette::ground)
        .Add("roadMaterial", &LevelPalette::roadMaterial)
        .Add("kerbMaterial", &LevelPalette::kerbMaterial)
        .Add("groundMaterial", &LevelPalette::groundMaterial);
}
