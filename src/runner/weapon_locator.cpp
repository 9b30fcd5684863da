#include "runner/weapon_locator.h"

#include "platform/field_codecs.h"

void WeaponLocator::Describe(Fields& f) {
    f.Add("localPosition", &WeaponLocator::localPosition)
        .Add("localRotation", &WeaponLocator::localRotation)
        .Add("localScale", &WeaponLocator::localScale);
}
