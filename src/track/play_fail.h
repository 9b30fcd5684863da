#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TweenPlayer;

// Plays a failure tween every time the runner dies.
class PlayFail : public Component {
public:
    Ref<TweenPlayer> fail;  // played forward every time the runner dies

    void Start() override;
    static void Describe(Fields& f);
};
