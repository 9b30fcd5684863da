#pragma once
// Lays UTF-8 strings out with the glyphs and kerning of a font atlas. '\n' starts a new line;
// other control characters are skipped; what the atlas lacks shows as its fallback glyph.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/font_atlas.h"
#include "platform/render/text_run.h"

class TextLayout {
public:
    explicit TextLayout(const FontAtlas& font) : font_(font) {}

    // Fills `run`, reusing its storage.
    void Build(std::string_view utf8, TextRun& run) const;
    // The size Build would give (TextRun::Size), without keeping the glyphs.
    glm::vec2 Measure(std::string_view utf8, float size) const;

private:
    const FontAtlas& font_;
};
