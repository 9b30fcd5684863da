/*
 * Runs the mouse and the first touch through one Press and Release pair, each with its own Pointer
 * record. Press stores the button it finds and flags it; Release clears both and clicks only if
 * the flag survived and the same button is under the release point. OnDisable uses Release without
 * a click to drop whatever is held.
 */
#include "platform/scene/ui/event_system.h"

#include "platform/scene/engine.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/ui_raycaster.h"

bool EventSystem::IsPointerOverUi() {
    return IsPointerOverUi(Engine::Current().input().pointerPosition());
}

bool EventSystem::IsPointerOverUi(glm::vec2 pixel) { return UiRaycaster::Topmost(Engine::Current(), pixel) != nullptr; }

void EventSystem::Update() {
    UpdateMouse();
    UpdateTouch();
}

void EventSystem::OnDisable() {
    Release(mouse_, {}, false);
    Release(touch_, {}, false);
}

// With no interactable button here nothing is stored, so sliding onto a button later and letting
// go clicks nothing.
void EventSystem::Press(Pointer& pointer, glm::vec2 pixel) {
    pointer.down = true;
    Button* button = UiRaycaster::ButtonAt(Engine::Current(), pixel);
    if (!button || !button->IsInteractable()) return;
    pointer.pressed = button;
    button->pressed_ = true;
}

void EventSystem::Release(Pointer& pointer, glm::vec2 pixel, bool click) {
    pointer.down = false;
    Button* button = pointer.pressed.TryGet();
    pointer.pressed = nullptr;
    if (!button) return;
    // Hiding or disabling the button while held cleared its press: that cancels the click.
    bool held = button->pressed_;
    button->pressed_ = false;
    // Runs last, with pointer and button already cleared, so a click handler that disables this
    // component finds no press left to release.
    if (click && held && UiRaycaster::ButtonAt(Engine::Current(), pixel) == button) button->Click();
}

void EventSystem::UpdateMouse() {
    const InputState& input = Engine::Current().input();
    glm::vec2 at = input.mousePosition();
    bool down = input.GetMouseButtonDown(0), up = input.GetMouseButtonUp(0);
    // Both edges with the button still held mean the release came first; handling the press first
    // would click it while it is still down.
    if (down && up && input.GetMouseButton(0)) {  // released, then pressed again, within the frame
        Release(mouse_, at, true);
        Press(mouse_, at);
        return;
    }
    if (down) Press(mouse_, input.mouseDownPosition());
    if (up) Release(mouse_, at, true);
}

void EventSystem::UpdateTouch() {
    const InputState& input = Engine::Current().input();
    if (input.touchCount() == 0) return;
    Touch touch = input.GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began: Press(touch_, touch.pressPosition); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            touch_.down = true;  // a finger already down when we started presses nothing
            break;
        case TouchPhase::Ended:
            Release(touch_, touch.position, true);
            break;
        case TouchPhase::Canceled: Release(touch_, touch.position, false); break;
    }
}
