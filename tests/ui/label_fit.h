#pragma once
// Whether the texts under a screen fit it: each label's text within its own rectangle, and each
// rectangle on a canvas of `canvas` units, within `slack` units.
#include <glm/glm.hpp>

class GameObject;

class LabelFit {
public:
    // Returns how many labels with a text it checked.
    static int Expect(GameObject& screen, glm::vec2 canvas, float slack);
};
