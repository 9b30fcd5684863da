#include "runner/look_at_camera.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_occupancy.h"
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
    if (body && body->levelLocator) transform().SetPosition(body->levelLocator->position() + offset);
    KeepOnScreen();
}

void LookAtCamera::KeepOnScreen() {
    const Camera* camera = Camera::main();
    UiRect r;
    if (!camera || !label_ || !UiOccupancy::LabelRect(*label_, *camera, r)) return;
    const float width = static_cast<float>(Input::screenSize().x);
    const float margin = width * screenMargin;
    float shift = 0.0f;  // pixels to the right
    if (r.width > width - 2.0f * margin) shift = width * 0.5f - (r.x + r.width * 0.5f);
    else if (r.x < margin) shift = margin - r.x;
    else if (r.x + r.width > width - margin) shift = width - margin - (r.x + r.width);
    if (shift == 0.0f) return;
    // Along the screen at the label's depth: pixels per metre measured there.
    const glm::vec3 right = camera->transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 at = transform().position();
    const float perMetre = camera->WorldToScreenPoint(at + right).x - camera->WorldToScreenPoint(at).x;
    if (perMetre > 1e-3f) transform().SetPosition(at + right * (shift / perMetre));
}

void LookAtCamera::Describe(Fields& f) { f.Add("playerLevel", &LookAtCamera::playerLevel)
        .Doc("the runner whose level locator is followed")
        .Set()
        .Add("offset", &LookAtCamera::offset)
        .Doc("world metres from the level locator")
        .Add("screenMargin", &LookAtCamera::screenMargin)
        .Doc("share of the screen's width kept clear at either side")
        .Range(0, 0.5); }
