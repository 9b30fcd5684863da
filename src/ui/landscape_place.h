#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// Moves its interface element to another place on a screen wider than tall, and back when the
// screen stands upright again: a short landscape screen has room at the sides, not above and below.
class LandscapePlace : public Component {
public:
    glm::vec2 anchor{0.5f};
    glm::vec2 anchoredPosition{0.0f};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(Fields& f);

private:
    void Place();

    glm::vec2 uprightMin_{0.5f};       // the anchors and position as authored, for an upright screen
    glm::vec2 uprightMax_{0.5f};
    glm::vec2 uprightPosition_{0.0f};
};
