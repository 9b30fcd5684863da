#pragma once
#include "platform/component.h"
#include "platform/ref.h"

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
