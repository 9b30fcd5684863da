#pragma once
#include <glm/glm.hpp>

// A component whose colour Color and Alpha tweens may drive (a renderer, a sprite, ...).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual glm::vec4 GetTweenColor() const = 0;
    virtual void SetTweenColor(glm::vec4 color) = 0;
};
