/*
 * Lists color and intensity as fields that content can set.
 */
#include "platform/graphics/light.h"

#include "platform/field_codecs.h"

void Light::Describe(Fields& f) { f.Add("color", &Light::color).Add("intensity", &Light::intensity); }
