#pragma once
#include <glm/glm.hpp>

class Button;
class Engine;
class GameObject;

// What the pointer meets at a screen point. Raycast targets are enabled Images with
// raycastTarget, enabled Buttons and enabled TextLabels with raycastTarget, on active objects of
// enabled canvases, under groups that all block raycasts and are not fully transparent. The
// topmost one is the last the painter draws.
class UiRaycaster {
public:
    // The object of the topmost raycast target containing `pixel`, or null.
    static GameObject* Topmost(Engine& engine, glm::vec2 pixel);
    // The button a press at `pixel` goes to: the enabled one on the topmost target's object or
    // its nearest ancestor within the canvas; null when that target belongs to no button.
    static Button* ButtonAt(Engine& engine, glm::vec2 pixel);
};
