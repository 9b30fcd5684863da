#include "runner/player_combat.h"

#include <algorithm>

#include "feedback/sound_manager.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/item_pickup.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "runner/temp_finish_line.h"

namespace {
// Divided by the scale below this gives the real duration: 0.015 / 0.1 = 0.15 s.
constexpr float kKillStopDuration = 0.015f;  // game seconds
constexpr float kKillStopScale = 0.1f;
}  // namespace

void PlayerCombat::Init(const ::GameData& data, PlayerLevel* level, PlayerControl* control) {
    _data = &data;
    playerLevel = level;
    playerControl = control;
}

void PlayerCombat::Start() { Player::Instance().onReset.Register(this, &PlayerCombat::Reset); }

void PlayerCombat::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("Gate")) EnterGate(other);
    if (o.CompareTag("GateStickman")) MeetStickman(other);
    if (o.CompareTag("ItemPickup")) TakeItem(other);
    if (o.CompareTag("Finish")) {
        TempFinishLine::Instance().Finish();
        VibrationManager::Instance().Victory();
    }
}

void PlayerCombat::EnterGate(Collider& other) {
    // Touching two gates of a group in one step reports both; the first switched the rest off.
    if (!other.enabled()) return;
    Gate* touched = other.gameObject().GetComponent<Gate>();
    if (!touched) return;
    // Content rules give every placed gate a parent with its group; a gate copied elsewhere at
    // run time has no row to close.
    Transform* parent = touched->transform().parent();
    GateGroup* group = parent ? parent->gameObject().GetComponent<GateGroup>() : nullptr;
    if (!group) return;
    // The runner's collider may overlap two gates at a seam; its centre alone decides.
    float x = group->transform().InverseTransformPoint(transform().position()).x;
    Gate* gate = group->GateAt(x);
    if (!gate) gate = touched;
    for (const auto& g : group->possibleGates)
        for (const auto& component : g->gameObject().components())
            if (auto* c = dynamic_cast<Collider*>(component.get())) c->SetEnabled(false);
    currentGate = gate;
    gate->Activate();
    MoveToMiddleOfGate(*gate);
}

void PlayerCombat::Update() {
    // A long frame can carry the runner past its gate's figure without a touch: passing it is
    // the meeting.
    Gate* gate = currentGate.TryGet();
    GateStickman* stickman = gate ? gate->gateStickman.TryGet() : nullptr;
    if (stickman && gate->transform().InverseTransformPoint(transform().position()).z >= stickman->transform().localPosition().z)
        Fight(*stickman);
}

void PlayerCombat::MeetStickman(Collider& other) {
    GateStickman* stickman = other.gameObject().GetComponent<GateStickman>();
    if (!stickman) return;
    // One step may bring the runner through a gate and into a big figure at once, the figure
    // reported first: the row is entered then, as if in order.
    if (!currentGate) {
        Transform* parent = stickman->transform().parent();
        Collider* gate = parent ? parent->gameObject().GetComponent<Collider>() : nullptr;
        if (gate && parent->gameObject().CompareTag("Gate")) EnterGate(*gate);
    }
    // Only the figure of the gate entered is fought; a neighbour's grown into this lane is not,
    // nor one of a row already closed.
    if (currentGate && currentGate->gateStickman.TryGet() == stickman) Fight(*stickman);
}

void PlayerCombat::Fight(GateStickman& stickman) {
    Gate& gate = *currentGate;
    // Against the level the flying orbs will bring, the one the gate was set from: a gate
    // beatable when it showed its number stays beatable however fast the runner got here.
    if (!gate.BeatenBy(playerLevel->instantLevel)) {
        if (stickman.impactEffect) stickman.impactEffect->Play();
        VibrationManager::Instance().Fail();
        SoundManager::Instance().PlayAudio("thud", transform());
        Player::Instance().Die();
    } else {
        if (gate.tweenLevel) gate.tweenLevel->PlayForward();
        stickman.Kill();
        VibrationManager::Instance().StrongVibration();
        SoundManager::Instance().PlayAudio("hit", transform());
        // A hit-stop of about 0.15 s of real time: felt, never in the way.
        if (TimeManager::Exists()) TimeManager::Instance().SmallStop(kKillStopDuration, kKillStopScale);
        playerLevel->IncreaseLevelFromKill(gate.currentLevel, transform().position());
    }
    playerControl->Reset2();
    playerControl->SetEnabled(true);
    currentGate = nullptr;
}

void PlayerCombat::TakeItem(Collider& other) {
    ItemPickup* item = other.gameObject().GetComponent<ItemPickup>();
    if (!item) return;
    playerLevel->instantLevel += item->level;
    // One call per level, so an item worth 3 runs the upgrade three times after raising
    // instantLevel by 3 at once. An item worth 0 upgrades nothing but is still consumed.
    for (int i = 0; i < item->level; ++i) playerLevel->UpgradeLevel();
    item->gameObject().SetActive(false);
    VibrationManager::Instance().SmallVibration();
    SoundManager::Instance().PlayAudio("levelUp", transform());
}

void PlayerCombat::MoveToMiddleOfGate(Gate& gate) {
    if (PlayerBody* body = Player::Instance().CurrentPlayerBody(); body && body->animator)
        body->animator->SetTrigger(GateTypeInfoOf(gate.config.gateType).runnerTrigger);
    playerControl->SetEnabled(false);
    MoveSequence(gate.transform().localPosition());
}

// Interpolates from the position at the call to the target in about half a second of game time, as
// t grows by 2 per second. The start is captured once, which keeps the motion linear.
Routine PlayerCombat::MoveSequence(glm::vec3 target) {
    Ref<PlayerCombat> self = this;
    glm::vec3 start = transform().localPosition();
    float t = 0.0f;
    do {
        t += 2.0f * Time::deltaTime();
        // The clamp makes the last step land exactly on the target. With steps of 0.125 s, t runs
        // 0.25, 0.5, 0.75, 1.0 and then 1.25, which counts as 1.
        self->transform().SetLocalPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await WaitMilliseconds{1};
    } while (t <= 1.0f);
}

void PlayerCombat::Describe(Fields& f) {
    f.Show("currentGate", &PlayerCombat::currentGate)
        .Doc("the gate being fought; none between gates");
}
