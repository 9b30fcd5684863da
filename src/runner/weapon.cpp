/*
 * Describes the weapon's one field, the holding hand.
 */
#include "runner/weapon.h"

#include "platform/core/field_codecs.h"

void Weapon::Describe(Fields& f) { f.Add("hand", &Weapon::hand)
        .Doc("the hand holding the weapon"); }
