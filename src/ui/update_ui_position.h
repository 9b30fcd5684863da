#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class RectTransform;

// Keeps its interface element over a world object.
class UpdateUIPosition : public Component {
public:
    Ref<Transform> worldObject;
    glm::vec2 offset{0.0f};
    Ref<RectTransform> canvasRect;

    void Update() override;
    static void Describe(Fields& f);
};
