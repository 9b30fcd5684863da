/*
 * Each frame sets a sprite's alpha from its distance to the main camera and the scene's fog range.
 */
#include "feedback/sprite_fog.h"

#include "feedback/fog_alpha.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/graphics/sprite_renderer.h"

void SpriteFog::Start() { sprite = GetComponent<SpriteRenderer>(); }

void SpriteFog::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec3 position = transform().position();
    float d = glm::distance(camera->transform().position(), position);
    // Only alpha is written, so the sprite keeps its tint; without a main camera the last alpha
    // stays.
    sprite->color.a = FogAlpha(d, RenderSettings::FogStart(), RenderSettings::FogEnd());
    // Past the fog's end it stays clear for a while.
    if (const double nap = Camera::FarNap(position, 0.0f)) Sleep(nap);
}
