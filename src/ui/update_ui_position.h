#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class RectTransform;

// Keeps its interface element over a world object.
class UpdateUIPosition : public Component {
public:
    Ref<Transform> worldObject;  // the world object followed
    glm::vec2 offset{0.0f};  // interface units added to the followed point
    Ref<RectTransform> canvasRect;  // the canvas world points are mapped onto

    void Update() override;
    static void Describe(Fields& f);
};
