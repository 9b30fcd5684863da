#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class PlayerLevel;

// Keeps its object on the runner's level anchor; hidden while the runner is dead.
class LookAtCamera : public Component {
public:
    Ref<PlayerLevel> playerLevel;  // the runner whose level locator is followed
    glm::vec3 offset{0.0f};  // world metres from the level locator

    void Start() override;
    void Update() override { Setup(); }
    void Setup();
    void Hide() { gameObject().SetActive(false); }
    void Show() { gameObject().SetActive(true); }

    static void Describe(Fields& f);
};
