/*
 * Registers the quad's colour and camera-facing flag as named fields.
 */
#include "platform/graphics/sprite_renderer.h"

#include "platform/field_codecs.h"

void SpriteRenderer::Describe(Fields& f) {
    f.Add("color", &SpriteRenderer::color).Add("faceCamera", &SpriteRenderer::faceCamera);
}
