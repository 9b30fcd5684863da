#pragma once
#include <glm/glm.hpp>

#include "platform/render/ui_shape.h"
#include "platform/scene/component.h"

// A shape filling the object's rectangle: a panel, a rounded panel, a disc or ring, or one of
// the drawn icons.
class Image : public Component {
public:
    glm::vec4 color{1.0f};
    UiShape shape = UiShape::Solid;
    float param = 0.0f;
    bool raycastTarget = true;

    void SetColor(glm::vec4 value) { color = value; }
    // The param as the renderer takes it: lengths in pixels.
    float PixelParam(float pixelsPerUnit) const;

    static void Describe(Fields& f);
};
