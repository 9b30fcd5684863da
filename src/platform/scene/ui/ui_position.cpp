/*
 * Picks the position store at each call by whether the object has a RectTransform. On that path z
 * is dropped when set and reads back as 0.
 */
#include "platform/scene/ui/ui_position.h"

#include "platform/scene/game_object.h"
#include "platform/scene/ui/rect_transform.h"

glm::vec3 UiPosition::Get(const Transform& t) {
    if (const auto* rect = t.gameObject().GetComponent<RectTransform>()) return glm::vec3(rect->anchoredPosition, 0.0f);
    return t.localPosition();
}

void UiPosition::Set(Transform& t, glm::vec3 position) {
    if (auto* rect = t.gameObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition(glm::vec2(position));
    else t.SetLocalPosition(position);
}
