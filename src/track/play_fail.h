#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TweenPlayer;

// Plays a failure tween every time the runner dies.
class PlayFail : public Component {
public:
    Ref<TweenPlayer> fail;

    void Start() override;
    static void Describe(Fields& f);
};
