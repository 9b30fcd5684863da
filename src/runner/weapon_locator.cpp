/*
 * Describes the three parts of a weapon's placement; a default locator sits at the hand's origin,
 * unrotated, at scale 1.
 */
#include "runner/weapon_locator.h"

#include "platform/core/field_codecs.h"

void WeaponLocator::Describe(Fields& f) {
    f.Add("localPosition", &WeaponLocator::localPosition)
        .Doc("metres in the hand's frame")
        .Add("localRotation", &WeaponLocator::localRotation)
        .Doc("Euler angles in the hand's frame")
        .Add("localScale", &WeaponLocator::localScale)
        .Doc("in the hand's frame");
}
