#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TextLabel;
class TweenPlayer;

// One pooled floating text. It is free for reuse once its animation has stopped playing,
// whether or not its object is still shown.
class TextPrefab : public Component {
public:
    Ref<TextLabel> text;
    Ref<TweenPlayer> tween;

    void Setup(const std::string& label, glm::vec3 worldPosition, float size);
    bool IsAvailable() const;

    void LateUpdate() override { FaceCamera(); }

    static void Describe(Fields& f);

private:
    // Parallel to the screen: the same forward as the main camera.
    void FaceCamera();
};
