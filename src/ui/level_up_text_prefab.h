#pragma once
#include "platform/component.h"
#include "platform/ref.h"

class TweenPlayer;
class TextLabel;

// The runner's floating gain label ("+5"), driven by the runner's level.
class LevelUpTextPrefab : public Component {
public:
    Ref<TweenPlayer> levelLabelTween;
    Ref<TextLabel> levelText;
    static void Describe(Fields& f);
};
