#include "feedback/sprite_fog.h"

#include "feedback/fog_alpha.h"
#include "platform/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/sprite_renderer.h"

void SpriteFog::Start() { sprite = GetComponent<SpriteRenderer>(); }

void SpriteFog::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    float d = glm::distance(camera->transform().position(), transform().position());
    sprite->color.a = FogAlpha(d, RenderSettings::FogStart(), RenderSettings::FogEnd());
}
