#pragma once
#include "platform/ref.h"
#include "track/chunk.h"

class ItemPickup;

// A piece with an item pickup; the pickup keeps its authored level.
class ItemChunk : public Chunk {
public:
    Ref<::ItemPickup> ItemPickup;
    static void Describe(Fields& f);
};
