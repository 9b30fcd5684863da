/*
 * Recomputes the label's alpha on every update from its distance to the main camera, using the
 * label that Start looked up.
 */
#include "feedback/text_fog.h"

#include "feedback/fog_alpha.h"
#include "platform/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_settings.h"
#include "platform/ui/text_label.h"

void TextFog::Start() { text = GetComponent<TextLabel>(); }

void TextFog::Update() {
    Camera* camera = Camera::main();
    // With no camera the label keeps its last alpha.
    if (!camera) return;
    float d = glm::distance(camera->transform().position(), transform().position());
    text->alpha = FogAlpha(d, RenderSettings::FogStart(), RenderSettings::FogEnd());
}
