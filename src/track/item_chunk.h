#pragma once
#include "data/chunk.h"
#include "platform/core/ref.h"

class ItemPickup;

// A piece with an item pickup; the pickup keeps its authored level.
class ItemChunk : public Chunk {
public:
    Ref<::ItemPickup> ItemPickup;

    bool HasItem() const override { return true; }
    static void Describe(Fields& f);
};
