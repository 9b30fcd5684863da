#include "track/item_chunk.h"

#include "gates/item_pickup.h"
#include "platform/field_codecs.h"

void ItemChunk::Describe(Fields& f) {
    Chunk::Describe(f);
    f.Add("ItemPickup", &ItemChunk::ItemPickup);
}
