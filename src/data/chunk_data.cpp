#include "data/chunk_data.h"

#include "data/chunk.h"
#include "platform/field_codecs.h"

void ChunkData::Describe(Fields& f) {
    f.Add("ChunkObject", &ChunkData::ChunkObject)
        .Add("Type", &ChunkData::Type)
        .Add("ChunkThumbnail", &ChunkData::ChunkThumbnail)
        .Add("Type1", &ChunkData::Type1)
        .Add("Type2", &ChunkData::Type2)
        .Add("Type3", &ChunkData::Type3)
        .Add("GateLevel1", &ChunkData::GateLevel1)
        .Add("GateLevel2", &ChunkData::GateLevel2)
        .Add("GateLevel3", &ChunkData::GateLevel3)
        .Add("ItemPrefab", &ChunkData::ItemPrefab)
        .Add("ItemLevel", &ChunkData::ItemLevel);
}

const Chunk* ChunkData::Chunk() const {
    const GameObject* object = ChunkObject.TryGet();
    return object ? object->GetComponent<::Chunk>() : nullptr;
}

void ChunkData::AssignThumbnail() {
    if (OnUpdate.Count() > 0) OnUpdate.Call();
    if (ChunkObject) ChunkThumbnail = ChunkObject;
}

bool ChunkData::IsGate() const { return Chunk() && Chunk()->HasGate(); }

bool ChunkData::IsBigGate() const { return Chunk() && Chunk()->HasBigGate(); }

bool ChunkData::IsItem() const { return Chunk() && Chunk()->HasItem(); }
