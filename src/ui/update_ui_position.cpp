#include "ui/update_ui_position.h"

#include "platform/field_codecs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_helper.h"

void UpdateUIPosition::Update() {
    glm::vec3 p = UIHelper::ConvertWorldPositionToUIPosition(worldObject->position(), *canvasRect);
    GetComponent<RectTransform>()->SetAnchoredPosition(glm::vec2(p) + offset);
}

void UpdateUIPosition::Describe(Fields& f) {
    f.Add("worldObject", &UpdateUIPosition::worldObject).Add("offset", &UpdateUIPosition::offset).Add("canvasRect", &UpdateUIPosition::canvasRect);
}
