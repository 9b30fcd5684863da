#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class PlayerLevel;
class TextLabel;

// Keeps its object on the runner's level anchor, moved in along the screen where a long number
// at the kerb would run off its edge; hidden while the runner is dead.
class LookAtCamera : public Component {
public:
    Ref<PlayerLevel> playerLevel;
    glm::vec3 offset{0.0f};
    float screenMargin = 0.02f;

    void Start() override;
    void Update() override { Setup(); }
    void Setup();
    void Hide() { gameObject().SetActive(false); }
    void Show() { gameObject().SetActive(true); }

    static void Describe(Fields& f);

private:
    void KeepOnScreen();

    Ref<TextLabel> label_;  // the number shown, below this object
};
