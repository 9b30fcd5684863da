/*
 * Turns rectangles and laid-out text into one list of quad instances, in the order of the calls.
 * Input that would not show, such as a zero size or full transparency, adds nothing, so Count may
 * stay as it was.
 */
#include "platform/render/quad_builder.h"

#include <algorithm>

#include "platform/render/font_atlas.h"

void QuadBuilder::AddRect(const UiRect& rect, const glm::vec4& color, UiShape shape, float param) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    QuadInstance& quad = quads_.emplace_back();
    quad.rect = {rect.x, rect.y, rect.width, rect.height};
    quad.color = color;
    quad.params = {static_cast<float>(shape), param, 0.0f, 0.0f};
}

void QuadBuilder::AddText(const TextRun& run, glm::vec2 origin, const TextStyle& style) {
    const float outline = std::clamp(style.outline, 0.0f, FontAtlas::MaxOutline());
    // Without an outline the edge blends into the fill colour itself, leaving no dark fringe.
    const glm::vec4 edgeColor = outline > 0.0f ? style.outlineColor : style.color;
    // Text is dropped for its colour just when fill and edge are both transparent, so a clear fill
    // with a visible outline still draws.
    if (style.size <= 0.0f || std::max(style.color.a, edgeColor.a) <= 0.0f) return;
    for (const TextRun::Glyph& glyph : run.glyphs) {
        const glm::vec2 offset = run.Offset(glyph.line, style.align, style.valign);
        // Glyph boxes and offsets are in em: at size 32, 0.5 em lands 16 units from the origin.
        const glm::vec2 low = origin + (glyph.boxMin + offset) * style.size;
        const glm::vec2 size = (glyph.boxMax - glyph.boxMin) * style.size;
        QuadInstance& quad = quads_.emplace_back();
        quad.rect = {low, size};
        quad.uv = {glyph.uvMin, glyph.uvMax};
        quad.color = style.color;
        quad.color2 = edgeColor;
        quad.params = {QuadInstance::kGlyph, outline, 0.0f, 0.0f};
    }
}
