/*
 * Checks the shared font atlas, the layout of text with it and the quads made from a layout. A
 * string goes through TextLayout into a TextRun, whose glyph boxes and line widths are in units of
 * the font size; QuadBuilder then places the run at an origin with a size, an alignment and an
 * outline. Many expectations compare one result with another, such as a two-line run with each of
 * its lines built alone, so they need no fixed measurements of the font.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/quad_builder.h"
#include "platform/render/test_font.h"

namespace {

class TextLayoutTest : public testing::Test {
protected:
    // Lays the text out at no particular size: callers scale the result, with Size(40.0f) for
    // instance, or multiply a line width by the size themselves.
    static TextRun Build(const std::string& text) {
        TextRun run;
        TextLayout(TestFont::Get()).Build(text, run);
        return run;
    }
};

TEST_F(TextLayoutTest, AtlasHoldsAsciiAndTheExtraSymbolsWithoutOverlap) {
    std::vector<const FontAtlas::Glyph*> glyphs;
    // These are the printable ASCII characters but for the space, which is checked apart below: it
    // has no ink, yet must still move the pen.
    for (char32_t c = 33; c <= 126; ++c) {
        const FontAtlas::Glyph* glyph = TestFont::Get().Find(c);
        ASSERT_NE(glyph, nullptr) << static_cast<int>(c);
        EXPECT_TRUE(glyph->visible);
        glyphs.push_back(glyph);
    }
    ASSERT_NE(TestFont::Get().Find(U'×'), nullptr);
    glyphs.push_back(TestFont::Get().Find(U'×'));
    ASSERT_NE(TestFont::Get().Find(U' '), nullptr);
    EXPECT_FALSE(TestFont::Get().Find(U' ')->visible);
    EXPECT_GT(TestFont::Get().Find(U' ')->advance, 0.0f);

    // The glyphs' atlas rectangles lie inside the texture and never share a texel.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const FontAtlas::Glyph& a = *glyphs[i];
        EXPECT_GE(a.uvMin.x, 0.0f);
        EXPECT_LE(a.uvMax.x, 1.0f);
        EXPECT_GE(a.uvMax.y, 0.0f);  // rows run top first: the top edge has the smaller v
        EXPECT_LE(a.uvMin.y, 1.0f);
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const FontAtlas::Glyph& b = *glyphs[j];
            // Two rectangles are apart when one ends before the other begins on either axis. In v
            // the names are swapped, since uvMax.y is the top edge and has the smaller value: a
            // glyph with v from 0.1 (uvMax.y) to 0.2 (uvMin.y) is clear of one that starts at 0.2.
            // Edges that touch count as apart.
            const bool apart = a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x || a.uvMin.y <= b.uvMax.y ||
                               b.uvMin.y <= a.uvMax.y;
            EXPECT_TRUE(apart) << static_cast<int>(a.codepoint) << " overlaps " << static_cast<int>(b.codepoint);
        }
    }
}

TEST_F(TextLayoutTest, GlyphBoxesMatchTheirAtlasRectangles) {
    // The quad and its texels must have the same size, or glyphs come out stretched.
    for (char32_t c : {U'1', U'W', U'g', U'×'}) {
        const FontAtlas::Glyph& glyph = *TestFont::Get().Find(c);
        // Boxes are in units of the font size, so kGlyphPixels turns them into atlas pixels. The
        // texel side needs abs because v runs against y and its difference is negative.
        const glm::vec2 boxPixels = (glyph.boxMax - glyph.boxMin) * static_cast<float>(FontAtlas::kGlyphPixels);
        const glm::vec2 texels = glm::abs(glyph.uvMax - glyph.uvMin) * glm::vec2(TestFont::Get().Width(), TestFont::Get().Height());
        EXPECT_NEAR(boxPixels.x, texels.x, 1e-3f);
        EXPECT_NEAR(boxPixels.y, texels.y, 1e-3f);
    }
}

TEST_F(TextLayoutTest, WidthGrowsWithEveryCharacter) {
    const char* texts[] = {"", "1", "12", "123", "123 ", "123 4", "LEVEL 12"};
    // Starts below zero so that the empty text, with a width of 0, passes the strict comparison
    // too. The later "123 " also demands that a trailing space counts towards the width.
    float previous = -1.0f;
    for (const char* text : texts) {
        const float width = Build(text).Size(1.0f).x;
        EXPECT_GT(width, previous) << '"' << text << '"';
        previous = width;
    }
}

TEST_F(TextLayoutTest, KerningPairSitsCloserThanItsAdvances) {
    // The width the pair would have without kerning. The layout must come out narrower by more
    // than a hundredth of the font size, which shows that Build applies the kerning and not just
    // that the atlas knows it.
    const float apart = TestFont::Get().Find(U'A')->advance + TestFont::Get().Find(U'V')->advance;
    EXPECT_LT(TestFont::Get().Kerning(U'A', U'V'), 0.0f);
    EXPECT_LT(Build("AV").Size(1.0f).x, apart - 0.01f);
    EXPECT_FLOAT_EQ(TestFont::Get().Kerning(U'1', U'1'), 0.0f);
}

TEST_F(TextLayoutTest, MissingAndMalformedCharactersShowTheFallback) {
    const float fallback = Build("?").Size(1.0f).x;
    // In order: a well-formed three-byte character that the atlas lacks, a byte that never occurs
    // in UTF-8, a sequence cut off before its last byte, and a lead byte followed by a plain '('
    // instead of a continuation byte.
    for (const char* text : {"\xE4\xB8\xAD", "\xFF", "\xE4\xB8", "\xC3("}) {
        const TextRun run = Build(text);
        // Only the first glyph is pinned down, as malformed input may give more than one. The
        // well-formed character is held to the width of a single fallback after the loop.
        ASSERT_GE(run.glyphs.size(), 1u) << text;
        EXPECT_EQ(run.glyphs[0].uvMin, TestFont::Get().Find(U'?')->uvMin);
    }
    EXPECT_FLOAT_EQ(Build("\xE4\xB8\xAD").Size(1.0f).x, fallback);
    // A multi-byte character the atlas has is one glyph, not several fallbacks.
    EXPECT_EQ(Build("2\xC3\x97").glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, MeasureAgreesWithBuild) {
    for (const char* text : {"", "7", "LEVEL 3", "AVA\nx", "a\n\nb"}) {
        // Measure takes the size up front while Build leaves the scaling to Size, so the two must
        // agree on kerning, on line breaks and on an empty line in the middle.
        const glm::vec2 measured = TextLayout(TestFont::Get()).Measure(text, 40.0f);
        const glm::vec2 built = Build(text).Size(40.0f);
        EXPECT_FLOAT_EQ(measured.x, built.x) << text;
        EXPECT_FLOAT_EQ(measured.y, built.y) << text;
    }
}

TEST_F(TextLayoutTest, NewlineStartsALowerLine) {
    const TextRun run = Build("12\n3");
    ASSERT_EQ(run.lineWidths.size(), 2u);
    ASSERT_EQ(run.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(run.lineWidths[0], Build("12").lineWidths[0]);
    EXPECT_FLOAT_EQ(run.lineWidths[1], Build("3").lineWidths[0]);
    // The newline makes no glyph, so index 2 is the '3'. With y pointing up, a lower line means
    // one lineHeight less.
    EXPECT_FLOAT_EQ(run.glyphs[2].boxMin.y, Build("3").glyphs[0].boxMin.y - run.metrics.lineHeight);
    EXPECT_FLOAT_EQ(run.glyphs[2].boxMin.x, Build("3").glyphs[0].boxMin.x);
    EXPECT_FLOAT_EQ(run.Size(1.0f).y, Build("12").Size(1.0f).y + run.metrics.lineHeight);
}

TEST_F(TextLayoutTest, MissingFontFileIsReported) {
    Log::SetEcho(false);
    // The journal is shared by the whole program, so it is emptied first: the entry at its back
    // then comes from the load below.
    Log::ClearJournal();
    FontAtlas atlas;
    EXPECT_FALSE(atlas.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(atlas.Loaded());
    ASSERT_FALSE(Log::Journal().empty());
    EXPECT_EQ(Log::Journal().back().level, LogLevel::Error);
    EXPECT_FALSE(atlas.LoadFromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}));
    Log::SetEcho(true);
}

// Alignment, through the quads the renderer would draw.
struct AlignCase {
    TextAlign align;
    float shift;  // of the quads, in widths of the text, relative to left alignment
};

class TextAlignTest : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, ShiftsEveryLineByItsOwnWidth) {
    // The two lines differ greatly in width, so a shift taken from the widest line would put the
    // '7' in the wrong place.
    const TextRun run = Build("LEVEL 12\n7");
    const float size = 30.0f;
    const glm::vec2 origin{100.0f, 200.0f};
    QuadBuilder left;
    QuadBuilder aligned;
    left.AddText(run, origin, {.size = size, .align = TextAlign::Left, .valign = TextVAlign::Baseline});
    aligned.AddText(run, origin, {.size = size, .align = GetParam().align, .valign = TextVAlign::Baseline});
    ASSERT_EQ(left.Count(), run.glyphs.size());
    ASSERT_EQ(aligned.Count(), left.Count());
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        const float lineWidth = run.lineWidths[run.glyphs[i].line] * size;
        EXPECT_NEAR(aligned.Quads()[i].rect.x - left.Quads()[i].rect.x, GetParam().shift * lineWidth, 1e-3f);
        EXPECT_FLOAT_EQ(aligned.Quads()[i].rect.y, left.Quads()[i].rect.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         testing::Values(AlignCase{TextAlign::Left, 0.0f}, AlignCase{TextAlign::Center, -0.5f},
                                         AlignCase{TextAlign::Right, -1.0f}));

TEST_F(TextLayoutTest, MiddleCentresCapitalsOnTheOrigin) {
    // 'H' has its ink from the baseline to the cap height, and the distance-field padding is
    // the same all round, so its quad is centred when the text is.
    for (const char* text : {"H", "H\nH", "H\nH\nH"}) {
        const TextRun run = Build(text);
        QuadBuilder quads;
        quads.AddText(run, {0.0f, 0.0f}, {.size = 100.0f, .align = TextAlign::Center, .valign = TextVAlign::Middle});
        // A quad's rect holds x, y, width and height, so y + w is its top edge. The first quad
        // belongs to the top line and the last one to the bottom line.
        const float top = quads.Quads().front().rect.y + quads.Quads().front().rect.w;
        const float bottom = quads.Quads().back().rect.y;
        // The sum is twice the distance of the block's middle from the origin, so two atlas pixels
        // of tolerance let the middle be off by one.
        EXPECT_NEAR(top + bottom, 0.0f, 100.0f * 2.0f / FontAtlas::kGlyphPixels) << text;
        const float left = quads.Quads().front().rect.x;
        EXPECT_NEAR(left + left + quads.Quads().front().rect.z, 0.0f, 100.0f * 2.0f / FontAtlas::kGlyphPixels);
    }
}

TEST_F(TextLayoutTest, OutlineIsClampedAndAbsentOutlineLeavesNoDarkEdge) {
    const TextRun run = Build("8");
    QuadBuilder quads;
    const glm::vec4 white{1.0f}, black{0.0f, 0.0f, 0.0f, 1.0f};
    quads.AddText(run, {0.0f, 0.0f}, {.size = 20.0f, .color = white, .outlineColor = black, .outline = 0.0f});
    quads.AddText(run, {0.0f, 0.0f}, {.size = 20.0f, .color = white, .outlineColor = black, .outline = 5.0f});
    ASSERT_EQ(quads.Count(), 2u);
    // With no outline the second colour must be the fill itself, or the soft edge of the glyph
    // would blend towards black.
    EXPECT_EQ(quads.Quads()[0].color2, white);
    EXPECT_EQ(quads.Quads()[0].params.y, 0.0f);
    EXPECT_EQ(quads.Quads()[1].color2, black);
    EXPECT_FLOAT_EQ(quads.Quads()[1].params.y, FontAtlas::MaxOutline());
    EXPECT_EQ(quads.Quads()[1].params.x, QuadInstance::kGlyph);
}

}  // namespace
