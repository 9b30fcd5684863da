/*
 * Moves its object to the current body's level locator on each update, and hides or shows it as
 * the runner dies or resets.
 */
#include "runner/look_at_camera.h"

#include "platform/field_codecs.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"

void LookAtCamera::Start() {
    Player& player = Player::Instance();
    player.onDie.Register(this, &LookAtCamera::Hide);
    player.onReset.Register(this, &LookAtCamera::Show);
}

void LookAtCamera::Setup() {
    // Looked up each time because the runner's body can change; without a body or locator the last
    // position stays.
    PlayerBody* body = playerLevel->currentPlayerBody.TryGet();
    if (body && body->levelLocator) transform().SetPosition(body->levelLocator->position() + offset);
}

void LookAtCamera::Describe(Fields& f) { f.Add("playerLevel", &LookAtCamera::playerLevel)
        .Doc("the runner whose level locator is followed")
        .Add("offset", &LookAtCamera::offset)
        .Doc("world metres from the level locator"); }
