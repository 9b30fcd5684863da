#pragma once
#include <glm/glm.hpp>

#include "platform/render/ui_rect.h"
#include "platform/scene/component.h"

// The rectangle of a UI object in canvas units, placed in its parent's rectangle (the whole
// canvas for a child of the Canvas object). Anchors are fractions of the parent's rectangle;
// where the two are apart the rectangle stretches with the parent, and sizeDelta is added to
// their span. anchoredPosition puts the pivot relative to the point the pivot picks between the
// anchors. The object's localScale scales the rectangle, and its children, around the pivot.
class RectTransform : public Component {
public:
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        glm::vec2 max() const { return min + size; }
        glm::vec2 center() const { return min + size * 0.5f; }
        UiRect ToPixels(float pixelsPerUnit) const {
            return {min.x * pixelsPerUnit, min.y * pixelsPerUnit, size.x * pixelsPerUnit, size.y * pixelsPerUnit};
        }
    };

    // A rectangle as laid out (before any scaling) and the map the scales of the object and its
    // ancestors make of the layout: canvas point = offset + scale * layout point.
    struct Placement {
        Rect layout;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};

        static Placement Whole(glm::vec2 size);
        Rect Shown() const;
    };

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    void SetAnchoredPosition(glm::vec2 position) { anchoredPosition = position; }

    // Placed in `parent`, scaled by localScale times `extraScale` (a held button's feedback).
    Placement PlaceIn(const Placement& parent, float extraScale = 1.0f) const;
    // Placed through the ancestors: the nearest one with a RectTransform or a Canvas gives the
    // parent rectangle; an object carrying a Canvas fills the canvas. Without a canvas above,
    // the screen in pixels is the parent.
    Placement Place() const;
    // Where it shows, in canvas units (origin at the bottom-left of the canvas).
    Rect CanvasRect() const { return Place().Shown(); }
    // Where it shows, in pixels from the bottom-left of the screen.
    UiRect ScreenRect() const;

    static void Describe(Fields& f);
};
