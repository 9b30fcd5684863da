/*
 * Resolves a rectangle by recursing up to the nearest placed ancestor and then laying out each
 * level on the way back down. Layout stays unscaled throughout; scales gather separately in an
 * offset and factor that Shown applies once at the end. ScreenRect then turns canvas units into
 * pixels.
 */
#include "platform/scene/ui/rect_transform.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/canvas.h"

RectTransform::Placement RectTransform::Placement::Whole(glm::vec2 size) {
    Placement p;
    p.layout.size = size;
    return p;
}

RectTransform::Rect RectTransform::Placement::Shown() const {
    // A negative scale mirrors the rectangle; it still covers the same area.
    glm::vec2 a = offset + scale * layout.min;
    glm::vec2 b = offset + scale * layout.max();
    return {glm::min(a, b), glm::abs(b - a)};
}

// Anchors work on the parent's unscaled layout, because its scale already arrives through offset
// and scale and would otherwise count twice. In an 800 by 600 parent at the origin, default
// anchors, pivot and size with anchoredPosition (10, 0) give pivotPoint (410, 300) and layout min
// (360, 250).
RectTransform::Placement RectTransform::PlaceIn(const Placement& parent, float extraScale) const {
    const Rect& area = parent.layout;
    glm::vec2 from = area.min + area.size * anchorMin;
    glm::vec2 to = area.min + area.size * anchorMax;
    glm::vec2 size = to - from + sizeDelta;
    glm::vec2 pivotPoint = from + (to - from) * pivot + anchoredPosition;

    Placement p;
    p.layout = {pivotPoint - size * pivot, size};
    // Scaling around the pivot, then by everything above:
    // parent.offset + parent.scale * (pivotPoint + s * (x - pivotPoint)).
    glm::vec2 s = glm::vec2(transform().localScale()) * extraScale;
    p.scale = parent.scale * s;
    // Keeps the pivot fixed: with an unscaled parent, pivot x 410 and s = 2, the offset is -410,
    // so a left edge at 360 shows at 310 and the pivot stays at 410.
    p.offset = parent.offset + parent.scale * pivotPoint * (1.0f - s);
    return p;
}

RectTransform::Placement RectTransform::Place() const {
    glm::ivec2 screen = Engine::Current().input().screenSize();
    if (const Canvas* canvas = GetComponent<Canvas>()) return Placement::Whole(canvas->SizeFor(screen));
    // Ancestors with neither component are passed over, and their localScale does not enter the
    // result.
    for (const Transform* up = transform().parent(); up; up = up->parent()) {
        const GameObject& object = up->gameObject();
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) return PlaceIn(rect->Place());
        if (const Canvas* canvas = object.GetComponent<Canvas>()) return PlaceIn(Placement::Whole(canvas->SizeFor(screen)));
    }
    return PlaceIn(Placement::Whole(glm::vec2(screen)));
}

UiRect RectTransform::ScreenRect() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // Without a canvas the factor is 1, since Place has then laid out in screen pixels already.
    return CanvasRect().ToPixels(canvas ? canvas->ScaleFactor() : 1.0f);
}

void RectTransform::Describe(Fields& f) {
    f.Add("anchorMin", &RectTransform::anchorMin)
        .Doc("lower left anchor, fractions of the parent rectangle");
    f.Add("anchorMax", &RectTransform::anchorMax)
        .Doc("upper right anchor, fractions of the parent rectangle");
    f.Add("pivot", &RectTransform::pivot)
        .Doc("the point it sizes and turns about, fractions of its own rectangle");
    f.Add("anchoredPosition", &RectTransform::anchoredPosition)
        .Doc("canvas units from the anchors to the pivot");
    f.Add("sizeDelta", &RectTransform::sizeDelta)
        .Doc("canvas units added to the size the anchors span");
}
