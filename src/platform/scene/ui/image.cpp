/*
 * Converts the shape parameter for drawing and describes the image's fields by name.
 */
#include "platform/scene/ui/image.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/ui/ui_shape_names.h"

// Only the two shapes whose param is a length are scaled: a corner radius of 8 at 1.5 pixels per
// unit becomes 12, while a Spinner's rotation passes through unchanged.
float Image::PixelParam(float pixelsPerUnit) const {
    switch (shape) {
        case UiShape::RoundedRect:
        case UiShape::Circle: return param * pixelsPerUnit;
        default: return param;
    }
}

void Image::Describe(Fields& f) {
    f.Add("color", &Image::color)
        .Doc("colour, alpha included");
    f.Add("shape", &Image::shape)
        .Doc("the shape drawn: a panel, a rounded panel, a disc or ring, or an icon");
    f.Add("param", &Image::param)
        .Doc("RoundedRect: corner radius, Circle: ring stroke (0 for a disc), canvas units; Spinner: rotation in radians");
    f.Add("raycastTarget", &Image::raycastTarget)
        .Doc("false lets the pointer through (full-screen backgrounds and decorations)");
}
