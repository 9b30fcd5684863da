#include "platform/scene/graphics/sprite_renderer.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"

SpriteRenderer::~SpriteRenderer() { Registry().Remove(registrySlot_); }

EnabledRegistry<SpriteRenderer>& SpriteRenderer::Registry() {
    static EnabledRegistry<SpriteRenderer> registry;
    return registry;
}

void SpriteRenderer::OnEnable() { Registry().Add(this, &Engine::Current(), registrySlot_); }

void SpriteRenderer::OnDisable() { Registry().Remove(registrySlot_); }

void SpriteRenderer::Describe(Fields& f) {
    f.Add("color", &SpriteRenderer::color)
        .Doc("colour, alpha included")
        .Add("faceCamera", &SpriteRenderer::faceCamera)
        .Doc("true: turns to face the camera");
}
