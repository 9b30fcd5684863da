#pragma once
// A string laid out once (TextLayout::Build) and drawn every frame at any size, colour and
// alignment. Keep one per label and lay it out again only when the text changes.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/font_atlas.h"
#include "platform/render/text_style.h"

struct TextRun {
    struct Glyph {
        glm::vec2 boxMin{0.0f};  // em; x from the start of its line, y from the first baseline
        glm::vec2 boxMax{0.0f};
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        uint32_t line = 0;
    };

    std::string text;  // what was laid out, so callers can skip unchanged texts
    std::vector<Glyph> glyphs;  // visible glyphs only
    std::vector<float> lineWidths;  // em, by line; at least one line
    FontAtlas::Metrics metrics;

    // Widest line by the block height (ascent to the last line's descent), in units of `size`.
    glm::vec2 Size(float size) const;
    static glm::vec2 BlockSize(const FontAtlas::Metrics& metrics, float widestLine, size_t lines, float size);
    // Where the glyphs of `line` move (em) so that the origin sits where the alignment says.
    glm::vec2 Offset(uint32_t line, TextAlign align, TextVAlign valign) const;
};
