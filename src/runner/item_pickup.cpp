/*
 * Registers the pickup's level, limited to between zero and a million.
 */
#include "runner/item_pickup.h"

#include "platform/core/field_codecs.h"

void ItemPickup::Describe(Fields& f) { f.Add("level", &ItemPickup::level)
        .Doc("levels the runner gains on taking the item")
        .Range(0, 1e6); }
