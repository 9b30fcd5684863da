#include "track/finish_chunk.h"

#include <cmath>

#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/physics/box_collider.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"
#include "runner/player_combat.h"

void FinishChunk::Update() {
    // A long frame (a third of a second is 3 m of running) can carry the runner over the line
    // without a touch: a runner just past the line, across the road, has reached it.
    if (reached_ || !Player::Exists() || !Player::Instance().playerCombat) return;
    const PlayerCombat& runner = *Player::Instance().playerCombat;
    const Collider* body = runner.GetComponent<Collider>();
    const BoxCollider* line = GetComponent<BoxCollider>();
    // As a touch would: only the runner's collider reaches the line.
    if (!line || !body || !body->isActiveAndEnabled()) return;
    const glm::vec3 at = transform().InverseTransformPoint(runner.transform().position());
    const glm::vec3 from = line->center();
    if (at.z >= from.z && at.z <= from.z + kPastTheLine && std::abs(at.x - from.x) <= 0.5f * line->size().x) Reach();
}

void FinishChunk::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) Reach();
}

void FinishChunk::Reach() {
    if (reached_) return;
    reached_ = true;
    Player& player = Player::Instance();
    if (player.playerFollower) player.playerFollower->follow = false;
    if (ConfettiFx) ConfettiFx->Play();
    player.onVictory.Call();
}

void FinishChunk::Describe(Fields& f) {
    f.Add("ConfettiFx", &FinishChunk::ConfettiFx)
        .Doc("the confetti played when the runner arrives");
}
