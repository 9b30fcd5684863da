#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Button;

// Turns the frame's pointer input into button clicks. It runs before the game's Update (at
// kExecutionOrder), so a tap that lands on a button is handled, and can be asked about, before
// the game reads the same input. The mouse (button 0) and the first touch are two pointers; each
// presses the button under it and clicks it when released over that same button.
class EventSystem : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    // Whether the pointer (the first touch when there is one, else the mouse; a press where it
    // came down) is over a raycast target of the UI.
    static bool IsPointerOverUi();
    static bool IsPointerOverUi(glm::vec2 pixel);

    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        Ref<Button> pressed;
        bool down = false;
    };
    void Press(Pointer& pointer, glm::vec2 pixel);
    void Release(Pointer& pointer, glm::vec2 pixel, bool click);
    void UpdateMouse();
    void UpdateTouch();

    Pointer mouse_;
    Pointer touch_;
};
