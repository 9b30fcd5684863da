/*
 * Publishes the piece's pickup reference as a field named ItemPickup.
 */
#include "track/item_chunk.h"

#include "platform/scene/reference_codec.h"
#include "runner/item_pickup.h"

void ItemChunk::Describe(Fields& f) {
    f.Add("ItemPickup", &ItemChunk::ItemPickup)
        .Doc("the pickup on this piece");
}
