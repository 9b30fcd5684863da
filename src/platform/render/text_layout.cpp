/*
 * Turns UTF-8 text into positioned glyph quads and line widths, in em units. Build and Measure
 * share one walk over the text, which decodes codepoints, applies kerning and moves the pen, so a
 * measured size agrees with the laid-out one; they differ in what their callbacks keep.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one codepoint and advances `pos`; a malformed sequence yields U+FFFD for one byte.
char32_t NextCodepoint(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t codepoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codepoint = lead & 0x07;
    } else {
        return kReplacement;
    }
    // A bad sequence returns before pos moves past the lead, so the bytes after it are decoded
    // again on their own and a letter that cuts a sequence short still shows.
    if (pos + extra > text.size()) return kReplacement;
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        // For the bytes C3 A9 the lead leaves 3, and 3 * 64 + 0x29 gives U+00E9.
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    pos += extra;
    return codepoint;
}

// Calls onGlyph(glyph, penX, line) for every glyph and onLine(line, width) at the end of
// every line, the last one included.
template <typename OnGlyph, typename OnLine>
void Walk(const FontAtlas& font, std::string_view text, OnGlyph onGlyph, OnLine onLine) {
    uint32_t line = 0;
    float pen = 0.0f;
    char32_t previous = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t codepoint = NextCodepoint(text, pos);
        if (codepoint == U'\n') {
            onLine(line++, pen);
            pen = 0.0f;
            previous = 0;
            continue;
        }
        // The skip leaves previous alone, so two letters with a tab between them are still kerned
        // as a pair.
        if (codepoint < 32 || codepoint == 127) continue;
        const FontAtlas::Glyph* glyph = font.FindOrFallback(codepoint);
        if (!glyph) continue;
        // Kerning goes by the codepoint of the glyph found, not the one decoded, so a fallback
        // glyph is kerned as itself. A previous of 0 marks the start of a line.
        if (previous) pen += font.Kerning(previous, glyph->codepoint);
        onGlyph(*glyph, pen, line);
        pen += glyph->advance;
        previous = glyph->codepoint;
    }
    // Empty text thus reports one line of width 0, and a text ending in a newline reports an empty
    // last line.
    onLine(line, pen);
}

}  // namespace

void TextLayout::Build(std::string_view utf8, TextRun& run) const {
    run.text.assign(utf8);
    run.glyphs.clear();
    run.lineWidths.clear();
    run.metrics = font_.GetMetrics();
    const float lineHeight = run.metrics.lineHeight;
    Walk(
        font_, utf8,
        [&](const FontAtlas::Glyph& glyph, float pen, uint32_t line) {
            // A glyph with nothing to draw gets no quad, but Walk still adds its advance.
            if (!glyph.visible) return;
            const glm::vec2 origin{pen, -static_cast<float>(line) * lineHeight};
            run.glyphs.push_back({origin + glyph.boxMin, origin + glyph.boxMax, glyph.uvMin, glyph.uvMax, line});
        },
        [&](uint32_t, float width) { run.lineWidths.push_back(width); });
}

glm::vec2 TextLayout::Measure(std::string_view utf8, float size) const {
    float width = 0.0f;
    size_t lines = 0;
    Walk(
        font_, utf8, [](const FontAtlas::Glyph&, float, uint32_t) {},
        [&](uint32_t, float lineWidth) {
            width = std::max(width, lineWidth);
            ++lines;
        });
    return TextRun::BlockSize(font_.GetMetrics(), width, lines, size);
}
