/*
 * Describes one piece's settings and answers questions about it by looking at the prefab's Chunk
 * component. The gate and item answers come from that component's virtual methods, not from the
 * record's Type.
 */
#include "data/chunk_data.h"

#include "data/chunk.h"
#include "platform/scene/reference_codec.h"

void ChunkData::Describe(Fields& f) {
    f.Add("ChunkObject", &ChunkData::ChunkObject)
        .Doc("the track piece prefab")
        .Add("Type", &ChunkData::Type)
        .Doc("what the piece is for: traversal, gameplay or connection")
        .Add("ChunkThumbnail", &ChunkData::ChunkThumbnail)
        .Doc("the piece shown in level lists; the piece itself when not set")
        .Add("Type1", &ChunkData::Type1)
        .Doc("the first gate's type")
        .Add("Type2", &ChunkData::Type2)
        .Doc("the second gate's type")
        .Add("Type3", &ChunkData::Type3)
        .Doc("the third gate's type (wide rows only)")
        .Add("GateLevel1", &ChunkData::GateLevel1)
        .Doc("the first gate's level offset from the runner's level as it comes near; at most 0 can be beaten")
        .Add("GateLevel2", &ChunkData::GateLevel2)
        .Doc("the second gate's level offset")
        .Add("GateLevel3", &ChunkData::GateLevel3)
        .Doc("the third gate's level offset")
        .Add("ItemPrefab", &ChunkData::ItemPrefab)
        .Doc("the item an item piece offers")
        .Add("ItemLevel", &ChunkData::ItemLevel)
        .Doc("the item's level, carried with the piece");
}

// Gives null when there is no prefab or it carries no Chunk. The method's name hides the class
// inside this struct, hence ::Chunk.
const Chunk* ChunkData::Chunk() const {
    const GameObject* object = ChunkObject.TryGet();
    return object ? object->GetComponent<::Chunk>() : nullptr;
}

void ChunkData::AssignThumbnail() {
    // Listeners run before the thumbnail changes; LevelData::UpdateInfo is one, and it recomputes
    // the level's length and time. Without a ChunkObject the old thumbnail stays.
    if (OnUpdate.Count() > 0) OnUpdate.Call();
    if (ChunkObject) ChunkThumbnail = ChunkObject;
}

// A record without a Chunk counts as no gate; the two tests below treat it likewise.
bool ChunkData::IsGate() const { return Chunk() && Chunk()->HasGate(); }

bool ChunkData::IsBigGate() const { return Chunk() && Chunk()->HasBigGate(); }

bool ChunkData::IsItem() const { return Chunk() && Chunk()->HasItem(); }
