/*
 * Registers the light's colour and intensity as named fields with their descriptions.
 */
#include "platform/scene/graphics/light.h"

#include "platform/core/field_codecs.h"

void Light::Describe(Fields& f) {
    f.Add("color", &Light::color)
        .Doc("colour of the light")
        .Add("intensity", &Light::intensity)
        .Doc("multiplies the colour");
}
