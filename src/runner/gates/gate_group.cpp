/*
 * Lays out a row of gates between two towers and gives the gates their levels once the runner is
 * near. Start fetches the materials and calls SetupColors, which places and shows the gates;
 * Update then measures the distance, sleeping while far off, and calls Setup when it is small
 * enough. Entry i of gates configures entry i of possibleGates throughout, so the two lists must
 * keep the same order. GateAt turns a sideways position into a gate of that row, using the same
 * spacing as the layout.
 */
#include "runner/gates/gate_group.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "runner/gates/gate.h"
#include "runner/player.h"
#include "runner/player_level.h"

void GateGroup::Start() {
    _data = &DataManager::Instance().GameData().MaterialsData();
    SetupColors();
}

void GateGroup::Update() {
    // Once set up there is nothing left to wait for; far away the runner cannot be near.
    if (setup) {
        Sleep();
        return;
    }
    // A nonzero nap postpones the next check; zero falls through to the exact distance test.
    if (const double nap = Camera::FarNap(transform().position(), distance)) {
        Sleep(nap);
        return;
    }
    // Without a level to measure from, nothing is set up and a later Update tries again.
    const PlayerLevel* level = Player::Instance().playerLevel.TryGet();
    if (level && glm::distance(level->transform().position(), transform().position()) <= distance) Setup();
}

// Fetches the materials itself, so it does not depend on Start having run. The type's info holds a
// pointer to a member, which picks the tower material.
const Material* GateGroup::GetTowerMaterial(const GateConfig& config) {
    _data = &DataManager::Instance().GameData().MaterialsData();
    return _data->*GateTypeInfoOf(config.gateType).tower;
}

void GateGroup::SetupColors() {
    const float n = static_cast<float>(gates.size());
    // Half the row plus the gap: three gates of 5 with a gap of 1 put the towers at -8.5 and 8.5.
    towerLeft->transform().SetLocalPosition(glm::vec3(-(gateSize * n * 0.5f) - towerSpace, -2.0f, 0.0f));
    for (size_t i = 0; i < gates.size(); ++i) {
        // The first and last gates colour the towers beside them; the middle one of three colours
        // neither.
        if (i == 0) towerLeft->material = GetTowerMaterial(gates[0]);
        else if (i == gates.size() - 1) towerRight->material = GetTowerMaterial(gates[i]);
        Gate& gate = *possibleGates.at(i);
        // Centre of slot i, with the row centred on zero: three gates of 5 stand at -5, 0 and 5,
        // two at -2.5 and 2.5.
        float x = gateSize * static_cast<float>(i) + (gateSize * 0.5f - gateSize * n * 0.5f);
        gate.transform().SetLocalPosition(glm::vec3(x, 0.0f, 0.0f));
        gate.gameObject().SetActive(true);
        gate.SetupColors(gates[i], *_data, gateSize);
    }
    towerRight->transform().SetLocalPosition(glm::vec3(towerSpace + gateSize * n * 0.5f, -2.0f, 0.0f));
}

void GateGroup::Setup() {
    if (setup) return;
    // Set before the loop, so a repeated call returns early and the levels stay as first given.
    // _data must be filled by now, which Start does.
    setup = true;
    for (size_t i = 0; i < gates.size(); ++i) possibleGates.at(i)->Setup(gates[i], *_data, gateSize, forceValues);
}

Gate* GateGroup::GateAt(float localX) const {
    const size_t n = std::min(gates.size(), possibleGates.size());
    if (n == 0) return nullptr;
    // Slot i spans [left + i * gateSize, left + (i + 1) * gateSize]; round half towards the middle.
    const float middle = 0.5f * static_cast<float>(n);
    const float slot = localX / gateSize + middle;
    // With three gates of 5, x = 2.5 gives slot 2, and ceil(2) - 1 is gate 1; x = -2.5 gives slot
    // 1, and floor(1) is gate 1 as well. Both seams go to the middle gate.
    float index = slot < middle ? std::floor(slot) : std::ceil(slot) - 1.0f;
    // Clamped before the cast, because converting a negative float to size_t is undefined. An x of
    // 20 gives index 5 here and ends at gate 2.
    index = std::clamp(index, 0.0f, static_cast<float>(n - 1));
    return possibleGates[static_cast<size_t>(index)].TryGet();
}

void GateGroup::Disable() {
    for (const auto& gate : possibleGates) gate->gameObject().SetActive(false);
}

void GateGroup::Describe(Fields& f) {
    f.Add("towerLeft", &GateGroup::towerLeft)
        .Doc("the tower beyond the leftmost gate")
        .Add("towerRight", &GateGroup::towerRight)
        .Doc("the tower beyond the rightmost gate")
        .Add("gateSize", &GateGroup::gateSize)
        .Doc("metres each gate spans across the track")
        .Range(0.001, 1e6)
        .Add("towerSpace", &GateGroup::towerSpace)
        .Doc("metres between the outer gates and the towers")
        .Add("distance", &GateGroup::distance)
        .Doc("metres from the runner at which the gates are set up")
        .Range(0, 1e9)
        .Add("gates", &GateGroup::gates)
        .Doc("one per gate, left to right; possibleGates holds at least as many")
        .Rule<GateGroup>("gates", [](const GateGroup& g) {
            // With at least two entries the first and last differ, so SetupColors gives both
            // towers a material.
            return g.gates.size() >= 2 && g.gates.size() <= 3
                       ? std::string()
                       : "a gate group needs two or three configurations, it has " + std::to_string(g.gates.size());
        })
        .Add("possibleGates", &GateGroup::possibleGates)
        .Doc("the gate objects, left to right; the unused ones stay hidden")
        .Set()
        .Rule<GateGroup>("possibleGates", [](const GateGroup& g) {
            // SetupColors and Setup index possibleGates by configuration, and at() throws if it is
            // the shorter list.
            if (g.possibleGates.size() >= g.gates.size()) return std::string();
            return std::to_string(g.possibleGates.size()) + " gates for " + std::to_string(g.gates.size()) + " configurations";
        })
        .Add("forceValues", &GateGroup::forceValues)
        .Doc("true: each gate's level is its config's level, not an offset from the runner's")
        .Add("setup", &GateGroup::setup)
        .Doc("true once the gates have their levels; set when the runner comes near");
}

void GateGroup::Methods(MethodTable& m) { m.Add("Setup", &GateGroup::Setup).Add("Disable", &GateGroup::Disable); }
