#include "platform/scene/ui/ui_helper.h"

#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/rect_transform.h"

glm::vec3 UIHelper::ConvertWorldPositionToUIPosition(glm::vec3 worldPosition, const RectTransform& canvas) {
    glm::vec3 v = Camera::main()->WorldToViewportPoint(worldPosition);
    glm::vec2 size = canvas.CanvasRect().size;
    return glm::vec3(v.x * size.x - size.x / 2.0f, v.y * size.y - size.y / 2.0f, 0.0f);
}

bool UIHelper::IsOverUI() {
    // Without an event system no element takes the pointer, so nothing is in its way.
    return GameObject::FindFirst<EventSystem>() && EventSystem::IsPointerOverUi();
}
