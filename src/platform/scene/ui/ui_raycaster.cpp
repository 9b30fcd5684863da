/*
 * Finds what lies under a pixel by walking the UI and keeping the last target hit, then climbs
 * from it to a button.
 */
#include "platform/scene/ui/ui_raycaster.h"

#include "platform/scene/engine.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_walker.h"

namespace {
bool IsTarget(const UiNode& node) {
    return (node.image && node.image->raycastTarget) || node.button || (node.label && node.label->raycastTarget);
}

// The right and top edges are excluded, so a pixel on the border of two adjoining rectangles
// belongs to one.
bool Contains(const UiRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}
}  // namespace

GameObject* UiRaycaster::Topmost(Engine& engine, glm::vec2 pixel) {
    GameObject* top = nullptr;
    UiWalker::Walk(engine, false, [&](const UiNode& node) {
        if (!node.blocksRaycasts || node.alpha <= 0.0f) return false;
        // Overwrites earlier hits, since nodes visited later are painted on top.
        if (IsTarget(node) && Contains(node.ScreenRect(), pixel)) top = node.object;
        return true;
    });
    return top;
}

Button* UiRaycaster::ButtonAt(Engine& engine, glm::vec2 pixel) {
    // An image or label inside a button still presses it, while a target outside the button's
    // subtree blocks it. Disabled buttons are passed over, and the climb ends at the Canvas
    // object.
    for (GameObject* object = Topmost(engine, pixel); object;) {
        Button* button = object->GetComponent<Button>();
        if (button && button->enabled()) return button;
        if (object->GetComponent<Canvas>()) break;
        Transform* up = object->transform().parent();
        object = up ? &up->gameObject() : nullptr;
    }
    return nullptr;
}
