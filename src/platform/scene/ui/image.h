#pragma once
#include <glm/glm.hpp>

#include "platform/render/ui_shape.h"
#include "platform/scene/component.h"

// A shape filling the object's rectangle: a panel, a rounded panel, a disc or ring, or one of
// the drawn icons.
class Image : public Component {
public:
    glm::vec4 color{1.0f};  // colour, alpha included
    UiShape shape = UiShape::Solid;
    // RoundedRect: corner radius, Circle: ring stroke (0 for a disc), both in canvas units;
    // Spinner: rotation in radians.
    float param = 0.0f;
    // False lets the pointer through (full-screen backgrounds and decorations).
    bool raycastTarget = true;

    void SetColor(glm::vec4 value) { color = value; }
    // The param as the renderer takes it: lengths in pixels.
    float PixelParam(float pixelsPerUnit) const;

    static void Describe(Fields& f);
};
