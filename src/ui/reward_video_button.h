#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Button;
class GameObject;

// Keeps a watch-a-video button's look in step with whether a rewarded video is available.
class RewardVideoButton : public Component {
public:
    Ref<Button> rewardButton;
    Ref<GameObject> watchAdIcon;
    Ref<GameObject> loadingAdIcon;

    void Awake() override;
    void Update() override;

    static void Describe(Fields& f);
};
