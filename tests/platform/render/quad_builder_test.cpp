/*
 * Checks the quads a QuadBuilder collects from rectangles and glyphs: their order, their fields,
 * and which ones it leaves out.
 */
#include "platform/render/quad_builder.h"

#include <gtest/gtest.h>

namespace {

TextRun OneGlyph() {
    TextRun run;
    // The box spans 0.5 by 0.7 in units of the text size. At size 10 and origin (50, 60) it
    // becomes the rect (50, 60, 5, 7), a corner followed by width and height.
    run.glyphs.push_back({{0.0f, 0.0f}, {0.5f, 0.7f}, {0.1f, 0.2f}, {0.3f, 0.1f}, 0});
    run.lineWidths.push_back(0.6f);
    run.metrics = {0.9f, -0.2f, 1.2f, 0.7f};
    return run;
}

TEST(QuadBuilderTest, KeepsPaintersOrderAcrossShapesAndText) {
    QuadBuilder quads;
    quads.AddRect({10, 20, 30, 40}, {1, 0, 0, 1}, UiShape::RoundedRect, 8.0f);
    quads.AddText(OneGlyph(), {50.0f, 60.0f}, {.size = 10.0f, .align = TextAlign::Left, .valign = TextVAlign::Baseline});
    quads.AddRect({0, 0, 5, 5}, {0, 1, 0, 1}, UiShape::Coin, 0.0f);
    ASSERT_EQ(quads.Count(), 3u);
    EXPECT_EQ(quads.Quads()[0].rect, glm::vec4(10, 20, 30, 40));
    EXPECT_EQ(quads.Quads()[0].params, glm::vec4(static_cast<float>(UiShape::RoundedRect), 8.0f, 0, 0));
    EXPECT_EQ(quads.Quads()[1].params.x, QuadInstance::kGlyph);
    EXPECT_EQ(quads.Quads()[1].rect, glm::vec4(50.0f, 60.0f, 5.0f, 7.0f));
    EXPECT_EQ(quads.Quads()[1].uv, glm::vec4(0.1f, 0.2f, 0.3f, 0.1f));
    EXPECT_EQ(quads.Quads()[2].params.x, static_cast<float>(UiShape::Coin));
}

TEST(QuadBuilderTest, SkipsWhatWouldNotShow) {
    QuadBuilder quads;
    // The four skipped calls cover zero width, negative height, a fully transparent rectangle, and
    // transparent text without an outline.
    quads.AddRect({0, 0, 0, 10}, {1, 1, 1, 1}, UiShape::Solid, 0.0f);
    quads.AddRect({0, 0, 10, -1}, {1, 1, 1, 1}, UiShape::Solid, 0.0f);
    quads.AddRect({0, 0, 10, 10}, {1, 1, 1, 0}, UiShape::Solid, 0.0f);
    quads.AddText(OneGlyph(), {0.0f, 0.0f}, {.size = 10.0f, .color = {1, 1, 1, 0}});
    EXPECT_EQ(quads.Count(), 0u);
    // An invisible fill with a visible outline still draws the outline.
    quads.AddText(OneGlyph(), {0.0f, 0.0f}, {.size = 10.0f, .color = {1, 1, 1, 0}, .outline = 0.1f});
    EXPECT_EQ(quads.Count(), 1u);
}

}  // namespace
