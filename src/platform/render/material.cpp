/*
 * Registers each public member of Material with Fields under a text name, each Add followed by a
 * Doc text that gives the value's meaning or range.
 */
#include "platform/render/material.h"

#include "platform/core/field_codecs.h"

void Material::Describe(Fields& f) {
    f.Add("shading", &Material::shading)
        .Doc("Lit, Unlit or Gradient")
        .Add("transparent", &Material::transparent)
        .Doc("true: blended over what is behind it, drawn after the solid surfaces")
        .Add("fog", &Material::fog)
        .Doc("false: the distance fog leaves it alone")
        .Add("emission", &Material::emission)
        .Doc("0..1: blends the drawn colour towards white (flashes)")
        .Add("colors", &Material::colors)
        .Doc("named colour properties (\"_BaseColor\", \"_ColorDim\", ...), RGBA 0..1");
}
