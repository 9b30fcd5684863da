/*
 * Copies the gate types and levels of a piece's record into its gate group when the piece is set
 * up, then leaves the order of the first two to chance.
 */
#include "track/gate_chunk.h"

#include <stdexcept>
#include <utility>

#include "data/chunk_data.h"
#include "platform/scene/random.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/world.h"
#include "runner/gates/gate_group.h"

void GateChunk::OnInit() {
    std::vector<GateConfig>& gates = GateGroup->gates;
    // Checked before the first write, so a group that is too small throws with its gates
    // unchanged.
    if (gates.size() < 2) throw std::out_of_range("a gate group needs at least two gates");
    gates[0].gateType = _data->Type1;
    gates[0].level = _data->GateLevel1;
    gates[1].gateType = _data->Type2;
    gates[1].level = _data->GateLevel2;
    // A third gate is optional. It takes no part in the swap below, so it stays at index 2.
    if (gates.size() > 2) {
        gates[2].gateType = _data->Type3;
        gates[2].level = _data->GateLevel3;
    }
    // Even odds that the first two gates trade places.
    if (World::Current().random().Range(0, 100) <= 49) std::swap(gates[0], gates[1]);
}

void GateChunk::Describe(Fields& f) {
    f.Add("GateGroup", &GateChunk::GateGroup)
        .Doc("the group handed the record's gate types and levels");
}

bool GateChunk::HasBigGate() const { return GateGroup && GateGroup->gates.size() > 2; }
