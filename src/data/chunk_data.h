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
    Ref<GameObject> ChunkObject;                // the track piece prefab
    TypeOfChunk Type = TypeOfChunk::Traversal;  // what the piece is for: traversal, gameplay or connection
    Ref<GameObject> ChunkThumbnail;             // the piece shown in level lists; the piece itself when not set
    GateType Type1 = GateType::ENEMY;           // the first gate's side (ENEMY or ALLY)
    GateType Type2 = GateType::ENEMY;           // the second gate's side
    GateType Type3 = GateType::ENEMY;           // the third gate's side (wide rows only)
    // The first gate's level offset from the runner's level as it comes near; at most 0 can be beaten.
    int32_t GateLevel1 = 0;
    int32_t GateLevel2 = 0;      // the second gate's level offset
    int32_t GateLevel3 = 0;      // the third gate's level offset
    Ref<GameObject> ItemPrefab;  // the item an item piece offers
    int32_t ItemLevel = 0;       // the item's level, carried with the piece

    // The Chunk component of ChunkObject, if any.
    const ::Chunk* Chunk() const;
    bool IsGate() const;
    bool IsBigGate() const;
    bool IsItem() const;
    void AssignThumbnail();

    static void Describe(Fields& f);
};
