#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class SpriteRenderer;

// Fades its sprite out with distance from the camera, matching the scene's fog.
class SpriteFog : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<SpriteRenderer> sprite;
};
