/*
 * Chooses the figure's body from its gate's level and plays the figure's part in the encounter on
 * it. SetupBody compares the level with the evolution thresholds, stores the index in
 * currentPlayerBody and shows that body alone. Interact, Kill and Merge then reach the body
 * through that index, so Setup should come before them. Awake must have run before Setup, since
 * the thresholds are read through _data.
 */
#include "runner/gates/gate_stickman.h"

#include <algorithm>

#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/method_table.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/reference_codec.h"
#include "runner/gates/gate.h"
#include "runner/player_body.h"

void GateStickman::Awake() { _data = &DataManager::Instance().GameData(); }

PlayerBody* GateStickman::CurrentPlayerBody() const {
    // An index outside the list, or an empty list, gives null, which callers that run outside
    // Setup test for.
    if (currentPlayerBody < 0 || currentPlayerBody >= static_cast<int>(bodies.size())) return nullptr;
    return bodies[static_cast<size_t>(currentPlayerBody)].TryGet();
}

void GateStickman::Setup(Gate& gate) {
    // Comes first because it picks the body whose animator is used next; an index out of range
    // would already have thrown there.
    SetupBody(gate);
    Animator* animator = CurrentPlayerBody()->animator.TryGet();
    if (!animator) return;
    animator->SetBool("IsEnemy", GateTypeInfoOf(gate.config.gateType).enemyStance);
}

void GateStickman::SetupBody(Gate& gate) {
    // Past every threshold the last body, as the runner has: one body per stage in between.
    const std::vector<int32_t>& thresholds = _data->EvolutionData().LevelUpConfig;
    // Starts at the stage past the last threshold; the loop lowers it to the first threshold above
    // the level. With thresholds 10, 20 and 30, level 9 gives 0, level 10 gives 1 and level 35
    // gives 3. This needs the thresholds in ascending order.
    int index = static_cast<int>(thresholds.size());
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (gate.currentLevel < thresholds[i]) {
            index = static_cast<int>(i);
            break;
        }
    // Fewer bodies than stages share the last one: index 3 with three bodies becomes 2.
    index = std::min(index, static_cast<int>(bodies.size()) - 1);
    currentPlayerBody = index;
    Log::Info("currentPlayerBody" + std::to_string(index));
    // All are hidden first, so setting up again at another level does not leave the former body
    // showing.
    for (const auto& body : bodies) body->gameObject().SetActive(false);
    PlayerBody& chosen = *bodies.at(static_cast<size_t>(index));
    // Kept for Merge, which disables this renderer.
    _stickmanRenderer = chosen.gameObject().GetComponentInChildren<MeshRenderer>(true);
    // Bodies are built of primitives, not skinned meshes, so the effect keeps its own shape.
    if (disappearEffect) disappearEffect->SetEmitPoints({});
    chosen.gameObject().SetActive(true);
}

void GateStickman::Interact() {
    if (PlayerBody* body = CurrentPlayerBody(); body && body->animator) body->animator->SetTrigger("Interact");
}

void GateStickman::Kill() {
    // Listeners run before the effect and the death animation start.
    onKill.Call();
    if (impactEffect) impactEffect->Play();
    if (PlayerBody* body = CurrentPlayerBody(); body && body->animator) body->animator->SetTrigger("Death");
}

void GateStickman::Win() {
    if (impactEffect) impactEffect->Play();
}

void GateStickman::Merge() {
    // The index is left alone, so CurrentPlayerBody still returns the hidden body.
    if (PlayerBody* body = CurrentPlayerBody()) body->gameObject().SetActive(false);
    if (impactEffect) impactEffect->Play();
    if (mergeEffect) mergeEffect->Play();
    if (_stickmanRenderer) _stickmanRenderer->SetEnabled(false);
}

void GateStickman::Describe(Fields& f) {
    f.Add("impactEffect", &GateStickman::impactEffect)
        .Doc("played when the figure is hit, wins or merges")
        .Add("disappearEffect", &GateStickman::disappearEffect)
        .Doc("the burst as the figure vanishes")
        .Add("mergeEffect", &GateStickman::mergeEffect)
        .Doc("played when the figure joins the runner")
        .Add("bodies", &GateStickman::bodies)
        .Doc("one body per evolution step, the weakest first")
        .Set()
        .Add("currentPlayerBody", &GateStickman::currentPlayerBody)
        .Doc("index into bodies of the body shown; set from the gate's level");
}

void GateStickman::Methods(MethodTable& m) {
    m.Add("Interact", &GateStickman::Interact).Add("Kill", &GateStickman::Kill).Add("Win", &GateStickman::Win).Add("Merge", &GateStickman::Merge);
}
