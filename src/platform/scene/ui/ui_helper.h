#pragma once
#include <glm/glm.hpp>

class RectTransform;

// World-to-interface placement and the pointer-over-interface test.
class UIHelper {
public:
    // The world point as an offset from the centre of `canvas`, in its units.
    static glm::vec3 ConvertWorldPositionToUIPosition(glm::vec3 worldPosition, const RectTransform& canvas);
    // Whether the mouse pointer, else the first touch, is over an interface element.
    static bool IsOverUI();
};
