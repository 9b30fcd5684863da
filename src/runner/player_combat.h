#pragma once
#include "data/game_data.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class PlayerLevel;
class PlayerControl;
class Gate;
class GateStickman;

// What happens when the runner touches something on the track, told apart by the other
// collider's tag: "Gate", "GateStickman", "ItemPickup" or "Finish".
class PlayerCombat : public Component {
public:
    Ref<Gate> currentGate;

    void Init(const ::GameData& data, PlayerLevel* level, PlayerControl* control);
    void Reset() { currentGate = nullptr; }
    // Into the gate's middle, attacking or merging as its type has it.
    void MoveToMiddleOfGate(Gate& gate);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Fields& f);

private:
    void EnterGate(Collider& other);
    void MeetStickman(Collider& other);
    void Fight(GateStickman& stickman);
    void TakeItem(Collider& other);
    Routine MoveSequence(glm::vec3 target);

    Ref<PlayerLevel> playerLevel;
    Ref<PlayerControl> playerControl;
    const ::GameData* _data = nullptr;
};
