#pragma once
#include "platform/component.h"
#include "platform/ref.h"

class TweenPlayer;
class TextLabel;

// The runner's floating gain label ("+5"), driven by the runner's level: its tween pops it,
// lifts it and fades it out.
class LevelUpTextPrefab : public Component {
public:
    Ref<TweenPlayer> levelLabelTween;
    Ref<TextLabel> levelText;
    // Gone at once: the tween stops and the label is emptied (a new run, the menu).
    void Hide();
    static void Describe(Fields& f);
};
