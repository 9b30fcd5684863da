#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/spline/track_spline.h"
#include "track/type_of_chunk.h"

struct ChunkData;

// A track piece: its own section of path, authored from its entry to its exit.
class Chunk : public Component {
public:
    TypeOfChunk Type = TypeOfChunk::Traversal;
    Ref<TrackSpline> ChunkSpline;

    // Stores the record the piece was built from, then runs the piece's own set-up.
    void Init(const ChunkData& data);
    virtual void OnInit() {}
    const ChunkData* data() const { return _data; }

    static void Describe(Fields& f);

protected:
    const ChunkData* _data = nullptr;
};
