#pragma once
#include "platform/component.h"
#include "platform/ref.h"

class TextLabel;

// Fades its label out with distance from the camera, matching the scene's fog.
class TextFog : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<TextLabel> text;
};
