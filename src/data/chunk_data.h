#pragma once
#include <cstdint>

#include "data/gate_type.h"
#include "data/type_of_chunk.h"
#include "platform/core/callback_list.h"
#include "platform/core/describable.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class Fields;
class Chunk;

// One track piece of a level, with the gate and item settings of that piece. The chunk
// built from it refers to this same record.
struct ChunkData : Describable {
    mutable CallbackList<> OnUpdate;            // not stored with the record
    Ref<GameObject> ChunkObject;
    TypeOfChunk Type = TypeOfChunk::Traversal;
    Ref<GameObject> ChunkThumbnail;
    GateType Type1 = GateType::ENEMY;
    GateType Type2 = GateType::ENEMY;
    GateType Type3 = GateType::ENEMY;
    int32_t GateLevel1 = 0;
    int32_t GateLevel2 = 0;
    int32_t GateLevel3 = 0;
    Ref<GameObject> ItemPrefab;
    int32_t ItemLevel = 0;

    // The Chunk component of ChunkObject, if any.
    const ::Chunk* Chunk() const;
    bool IsGate() const;
    bool IsBigGate() const;
    bool IsItem() const;
    void AssignThumbnail();

    static void Describe(Fields& f);
};
