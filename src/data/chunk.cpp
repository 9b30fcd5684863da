#include "data/chunk.h"

#include "data/chunk_data.h"
#include "platform/scene/reference_codec.h"

void Chunk::Init(const ChunkData& data) {
    _data = &data;
    OnInit();
}

void Chunk::Describe(Fields& f) { f.Add("Type", &Chunk::Type).Add("ChunkSpline", &Chunk::ChunkSpline); }
