/*
 * Registers the group's three values twice, as described fields and as setters in a method table.
 * The quoted names are separate from the members, so renaming a member does not change them.
 */
#include "platform/scene/ui/ui_group.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/method_table.h"

void UiGroup::Describe(Fields& f) {
    f.Add("alpha", &UiGroup::alpha)
        .Doc("0..1, multiplies every colour below");
    f.Add("interactable", &UiGroup::interactable)
        .Doc("false: nothing below takes presses");
    f.Add("blocksRaycasts", &UiGroup::blocksRaycasts)
        .Doc("false: the pointer passes through everything below");
}

void UiGroup::Methods(MethodTable& m) {
    m.Add("SetAlpha", &UiGroup::SetAlpha);
    m.Add("SetInteractable", &UiGroup::SetInteractable);
    m.Add("SetBlocksRaycasts", &UiGroup::SetBlocksRaycasts);
}
