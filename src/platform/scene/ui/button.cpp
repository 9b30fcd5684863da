/*
 * Decides whether a button can be used and runs its authored calls when it is clicked. Click asks
 * IsInteractable each time, so a call from a script or an event obeys the same rule as a tap.
 */
#include "platform/scene/ui/button.h"

#include "platform/scene/event_list_codec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/ui/ui_group.h"

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own object, so a group beside it counts as well. One enabled group
    // that locks interaction is enough, however far up; a group further down cannot unlock it
    // again.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const UiGroup* group = t->gameObject().GetComponent<UiGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Button::Describe(Fields& f) {
    f.Add("interactable", &Button::interactable)
        .Doc("false: the button ignores presses and shows the disabled tint");
    f.Add("onClick", &Button::onClick)
        .Doc("the calls made when it is clicked while interactable");
    f.Add("disabledTint", &Button::disabledTint)
        .Doc("multiplies the colours while not interactable");
    f.Show("pressed", &Button::pressed_)
        .Doc("held by a pointer that pressed it");
}

void Button::Methods(MethodTable& m) {
    m.Add("Click", &Button::Click);
    m.Add("SetInteractable", &Button::SetInteractable);
}
