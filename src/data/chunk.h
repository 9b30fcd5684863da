#pragma once
#include "data/type_of_chunk.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/spline/track_spline.h"

struct ChunkData;

// A track piece: its own section of path, authored from its entry to its exit.
class Chunk : public Component {
public:
    TypeOfChunk Type = TypeOfChunk::Traversal;
    Ref<TrackSpline> ChunkSpline;

    // Stores the record the piece was built from, then runs the piece's own set-up.
    void Init(const ChunkData& data);
    virtual void OnInit() {}
    // What the piece carries, for the tools that tell pieces apart by their template.
    virtual bool HasGate() const { return false; }
    virtual bool HasBigGate() const { return false; }  // a group of more than two gates
    virtual bool HasItem() const { return false; }
    const ChunkData* data() const { return _data; }

    static void Describe(Fields& f);

protected:
    const ChunkData* _data = nullptr;
};
