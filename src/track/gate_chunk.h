#pragma once
#include "data/chunk.h"
#include "platform/core/ref.h"

class GateGroup;

// A piece with a gate group: hands the record's gate types and levels to the group.
class GateChunk : public Chunk {
public:
    Ref<::GateGroup> GateGroup;

    void OnInit() override;
    bool HasGate() const override { return true; }
    bool HasBigGate() const override;
    static void Describe(Fields& f);
};
