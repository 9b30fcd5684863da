#include "track/finish_chunk.h"

#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"

void FinishChunk::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (Player* player = other.gameObject().GetComponentInParent<Player>()) player->playerFollower->follow = false;
    if (ConfettiFx) ConfettiFx->Play();
    Player::Instance().onVictory.Call();
}

void FinishChunk::Describe(Fields& f) {
    f.Add("ConfettiFx", &FinishChunk::ConfettiFx)
        .Doc("the confetti played when the runner arrives");
}
