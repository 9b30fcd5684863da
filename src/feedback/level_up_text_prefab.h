#pragma once
#include "platform/component.h"
#include "platform/ref.h"

class TweenPlayer;
class TextLabel;

// The runner's floating gain label ("+5"), driven by the runner's level: its tween pops it,
// lifts it and fades it out.
class LevelUpTextPrefab : public Component {
public:
    Ref<TweenPlayer> levelLabelTween;  // pops, lifts and fades the label
    Ref<TextLabel> levelText;  // shows the gain, as "+5"
    // Gone at once: the tween stops and the label is emptied (a new run, the menu).
    void Hide();
    static void Describe(Fields& f);
};
