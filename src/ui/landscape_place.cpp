/*
 * Saves the authored anchors and position once, then writes either those or the landscape values
 * on enable and every frame, so a rotation needs no event.
 */
#include "ui/landscape_place.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"
#include "platform/scene/ui/rect_transform.h"

// Must run before the first Place, which overwrites the very values saved here.
void LandscapePlace::Awake() {
    if (const RectTransform* rect = GetComponent<RectTransform>()) {
        uprightMin_ = rect->anchorMin;
        uprightMax_ = rect->anchorMax;
        uprightPosition_ = rect->anchoredPosition;
    }
}

void LandscapePlace::OnEnable() { Place(); }

void LandscapePlace::Update() { Place(); }

void LandscapePlace::Place() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::ivec2 screen = Engine::Current().input().screenSize();
    // A square screen counts as upright: 1920 by 1080 is landscape, 1080 by 1080 is not.
    const bool landscape = screen.x > screen.y;
    // Landscape gives both anchors the same point; upright restores them separately, so a
    // stretched element regains its span.
    rect->anchorMin = landscape ? anchor : uprightMin_;
    rect->anchorMax = landscape ? anchor : uprightMax_;
    rect->anchoredPosition = landscape ? anchoredPosition : uprightPosition_;
}

void LandscapePlace::Describe(Fields& f) {
    f.Add("anchor", &LandscapePlace::anchor)
        .Doc("the anchors on a landscape screen, fractions of the parent rectangle")
        .Add("anchoredPosition", &LandscapePlace::anchoredPosition)
        .Doc("canvas units from those anchors to the pivot on a landscape screen");
}
