#include "platform/render/material.h"

#include "platform/core/field_codecs.h"

void Material::Describe(Fields& f) {
    f.Add("shading", &Material::shading)
        .Add("transparent", &Material::transparent)
        .Add("fog", &Material::fog)
        .Add("emission", &Material::emission)
        .Add("colors", &Material::colors);
}
