#include "runner/item_pickup.h"

#include "platform/field_codecs.h"

void ItemPickup::Describe(Fields& f) { f.Add("level", &ItemPickup::level); }
