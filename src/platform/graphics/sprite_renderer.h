#pragma once
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/tween/color_target.h"

// A flat coloured quad in the world (1 x 1 in its object's XY plane), always translucent-capable.
class SpriteRenderer : public Component, public ColorTarget {
public:
    glm::vec4 color{1.0f};
    bool faceCamera = false;

    glm::vec4 GetTweenColor() const override { return color; }
    void SetTweenColor(glm::vec4 c) override { color = c; }
    static void Describe(Fields& f);
};
