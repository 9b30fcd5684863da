/*
 * Keeps a sprite in its engine's registry while it is enabled, so the renderer can visit it there.
 * Adding fills the slot the sprite owns, and disabling or destroying it removes it through that
 * slot alone, without asking for an engine.
 */
#include "platform/scene/graphics/sprite_renderer.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"

SpriteRenderer::~SpriteRenderer() { EnabledRegistry<SpriteRenderer>::Remove(registrySlot_); }

EnabledRegistry<SpriteRenderer>& SpriteRenderer::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<SpriteRenderer>>(); }

void SpriteRenderer::OnEnable() { Registry(Engine::Current()).Add(this, registrySlot_); }

void SpriteRenderer::OnDisable() { EnabledRegistry<SpriteRenderer>::Remove(registrySlot_); }

void SpriteRenderer::Describe(Fields& f) {
    f.Add("color", &SpriteRenderer::color)
        .Doc("colour, alpha included")
        .Add("faceCamera", &SpriteRenderer::faceCamera)
        .Doc("true: turns to face the camera");
}
