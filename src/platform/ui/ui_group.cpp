/*
 * Registers the group's three fields and a setter for each by name; Button reads the interactable
 * flag while walking up its ancestors.
 */
#include "platform/ui/ui_group.h"

#include "platform/field_codecs.h"
#include "platform/method_table.h"

void UiGroup::Describe(Fields& f) {
    f.Add("alpha", &UiGroup::alpha);
    f.Add("interactable", &UiGroup::interactable);
    f.Add("blocksRaycasts", &UiGroup::blocksRaycasts);
}

void UiGroup::Methods(MethodTable& m) {
    m.Add("SetAlpha", &UiGroup::SetAlpha);
    m.Add("SetInteractable", &UiGroup::SetInteractable);
    m.Add("SetBlocksRaycasts", &UiGroup::SetBlocksRaycasts);
}
