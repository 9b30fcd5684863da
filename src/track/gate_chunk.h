#pragma once
#include "platform/ref.h"
#include "track/chunk.h"

class GateGroup;

// A piece with a gate group: hands the record's gate types and levels to the group.
class GateChunk : public Chunk {
public:
    Ref<::GateGroup> GateGroup;

    void OnInit() override;
    static void Describe(Fields& f);
};
