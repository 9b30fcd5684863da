/*
 * Places the object at the current body's level locator plus an offset, then shifts it so its
 * label stays on screen. Update repeats both steps through Setup, while the runner's death and
 * reset callbacks, registered in Start, hide and show the object.
 */
#include "runner/look_at_camera.h"

#include <algorithm>

#include "platform/scene/graphics/camera.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_occupancy.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"

void LookAtCamera::Start() {
    label_ = gameObject().GetComponentInChildren<TextLabel>();
    Player& player = Player::Instance();
    player.onDie.Register(this, &LookAtCamera::Hide);
    player.onReset.Register(this, &LookAtCamera::Show);
}

void LookAtCamera::Setup() {
    PlayerBody* body = playerLevel->currentPlayerBody.TryGet();
    // Set afresh from the locator, so the shift KeepOnScreen adds afterwards does not build up
    // from frame to frame. A body without a locator leaves the position as it was.
    if (body && body->levelLocator) transform().SetPosition(body->levelLocator->position() + offset);
    KeepOnScreen();
}

void LookAtCamera::KeepOnScreen() {
    const Camera* camera = Camera::main();
    if (camera && label_) transform().SetPosition(transform().position() + UiOccupancy::OntoScreen(*label_, *camera, screenMargin));
}

void LookAtCamera::Describe(Fields& f) { f.Add("playerLevel", &LookAtCamera::playerLevel)
        .Doc("the runner whose level locator is followed")
        .Set()
        .Add("offset", &LookAtCamera::offset)
        .Doc("world metres from the level locator")
        .Add("screenMargin", &LookAtCamera::screenMargin)
        .Doc("share of the screen's width kept clear at either side")
        .Range(0, 0.5); }
