/*
 * Ties a track piece to its level record and lists its authored fields.
 */
#include "data/chunk.h"

#include "data/chunk_data.h"
#include "platform/scene/reference_codec.h"

void Chunk::Init(const ChunkData& data) {
    // Keeps a pointer, not a copy, so the record must outlive the piece. It is set before OnInit
    // so overrides can read data().
    _data = &data;
    OnInit();
}

void Chunk::Describe(Fields& f) { f.Add("Type", &Chunk::Type)
        .Doc("Traversal, Gameplay or Connection: a label for readers; play does not depend on it").Add("ChunkSpline", &Chunk::ChunkSpline)
        .Doc("the piece's own section of path, from its entry to its exit"); }
