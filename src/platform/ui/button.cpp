/*
 * Passes a click on to the onClick listeners only while the button is active and neither it nor an
 * enabled UiGroup above it is switched off.
 */
#include "platform/ui/button.h"

#include "platform/event_list_codec.h"
#include "platform/game_object.h"
#include "platform/method_table.h"
#include "platform/ui/ui_group.h"

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own object, so a group beside it counts too.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const UiGroup* group = t->gameObject().GetComponent<UiGroup>();
        // A disabled group blocks nothing.
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Button::Describe(Fields& f) {
    f.Add("interactable", &Button::interactable);
    f.Add("onClick", &Button::onClick);
    f.Add("disabledTint", &Button::disabledTint);
    f.Show("pressed", &Button::pressed_);
}

void Button::Methods(MethodTable& m) {
    m.Add("Click", &Button::Click);
    m.Add("SetInteractable", &Button::SetInteractable);
}
