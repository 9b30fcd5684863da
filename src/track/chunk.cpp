/*
 * Ties a chunk to its data record and describes its fields.
 */
#include "track/chunk.h"

#include "platform/field_codecs.h"
#include "track/chunk_data.h"

void Chunk::Init(const ChunkData& data) {
    // Keeps only the address, so the record must outlive its use here. Set before OnInit so
    // overrides can read it.
    _data = &data;
    OnInit();
}

void Chunk::Describe(Fields& f) { f.Add("Type", &Chunk::Type).Add("ChunkSpline", &Chunk::ChunkSpline); }
