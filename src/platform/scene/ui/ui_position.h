#pragma once
#include <glm/glm.hpp>

class Transform;

// The local position of an element as its layout uses it: a UI object's anchored position
// (x, y), or a plain object's transform local position.
class UiPosition {
public:
    static glm::vec3 Get(const Transform& t);
    static void Set(Transform& t, glm::vec3 position);
};
