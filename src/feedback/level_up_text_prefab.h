#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TweenPlayer;
class TextLabel;

// The runner's floating gain label ("+5"), driven by the runner's level: its tween pops it,
// lifts it and fades it out. Moved in along the screen where a long gain at the kerb would run
// off its edge.
class LevelUpTextPrefab : public Component {
public:
    Ref<TweenPlayer> levelLabelTween;
    Ref<TextLabel> levelText;
    float screenMargin = 0.02f;

    // Puts it at `world` (the runner's level anchor) for its next pop.
    void PlaceAt(glm::vec3 world);
    void LateUpdate() override;
    // Gone at once: the tween stops and the label is emptied (a new run, the menu).
    void Hide();
    static void Describe(Fields& f);

private:
    glm::vec3 moved_{0.0f};  // local metres it stands moved in from where it was placed
};
