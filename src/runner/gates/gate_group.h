#pragma once
#include <vector>

#include "data/materials_data.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "runner/gates/gate_config.h"

class Gate;
class MeshRenderer;

// A row of two or three gates across the track, flanked by two towers. The gates' levels are
// fixed when the runner comes within `distance`.
class GateGroup : public Component {
public:
    Ref<MeshRenderer> towerLeft;
    Ref<MeshRenderer> towerRight;
    float gateSize = 5.0f;
    float towerSpace = 1.0f;
    float distance = 30.0f;
    std::vector<GateConfig> gates;
    std::vector<Ref<Gate>> possibleGates;
    bool forceValues = false;
    bool setup = false;

    void Start() override;
    void Update() override;
    void SetupColors();
    void Setup();
    const Material* GetTowerMaterial(const GateConfig& config);
    void Disable();
    // The shown gate whose slot holds the given x of the group's local frame. The outer slots
    // reach outward without end, so every lateral position has a gate. A seam belongs to the
    // gate nearer the row's middle (the very middle of an even row to the left gate), which
    // mirrors the same way on both sides.
    Gate* GateAt(float localX) const;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    const MaterialsData* _data = nullptr;
};
