#pragma once
#include <glm/glm.hpp>

#include "platform/core/describable.h"

class Fields;

// An authored placement of a weapon on a body.
struct WeaponLocator : Describable {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 localScale{1.0f};

    WeaponLocator() = default;
    WeaponLocator(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale)
        : localPosition(position), localRotation(rotation), localScale(scale) {}
    static void Describe(Fields& f);
};
