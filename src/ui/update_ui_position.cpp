/*
 * Maps the world object's position onto the canvas on each update and places the element there,
 * shifted by the offset. A point mapped to (100, 40) with an offset of (0, 20) puts it at (100,
 * 60).
 */
#include "ui/update_ui_position.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/ui_helper.h"

void UpdateUIPosition::Update() {
    RectTransform* own = GetComponent<RectTransform>();
    // Names the first thing missing, in this order. The test runs on every update, so a reference
    // that becomes empty later also ends the following.
    const char* missing = !own ? "a RectTransform on its own object" : !canvasRect ? "its canvasRect" : !worldObject ? "its worldObject" : nullptr;
    if (missing) {
        // Said once, then the element stays where it is.
        Log::Error(gameObject().Path() + ": UpdateUIPosition lacks " + missing + "; it stops");
        // Without this the error would be logged again on the next frame.
        SetEnabled(false);
        return;
    }
    glm::vec3 p = UIHelper::ConvertWorldPositionToUIPosition(worldObject->position(), *canvasRect);
    own->SetAnchoredPosition(glm::vec2(p) + offset);
}

void UpdateUIPosition::Describe(Fields& f) {
    f.Add("worldObject", &UpdateUIPosition::worldObject)
        .Doc("the world object followed")
        .Add("offset", &UpdateUIPosition::offset)
        .Doc("interface units added to the followed point")
        .Add("canvasRect", &UpdateUIPosition::canvasRect)
        .Doc("the canvas world points are mapped onto");
}
