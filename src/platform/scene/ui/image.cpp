#include "platform/scene/ui/image.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/ui/ui_shape_names.h"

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
    f.Add("shape", &Image::shape);
    f.Add("param", &Image::param);
    f.Add("raycastTarget", &Image::raycastTarget);
}
