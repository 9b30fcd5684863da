/*
 * Derives a text block's size and its alignment shifts from the stored line widths and font
 * metrics, so neither needs a new layout.
 */
#include "platform/render/text_run.h"

#include <algorithm>

glm::vec2 TextRun::Size(float size) const {
    const float width = lineWidths.empty() ? 0.0f : *std::max_element(lineWidths.begin(), lineWidths.end());
    return BlockSize(metrics, width, lineWidths.size(), size);
}

glm::vec2 TextRun::BlockSize(const FontAtlas::Metrics& metrics, float widestLine, size_t lines, float size) {
    // No lines count as one. Three lines with ascent 0.9, descent -0.3 and line height 1.2 are 1.2
    // + 2.4 = 3.6 em high.
    const float extraLines = static_cast<float>(std::max<size_t>(lines, 1) - 1);
    const float height = metrics.ascent - metrics.descent + extraLines * metrics.lineHeight;
    return glm::vec2(widestLine, height) * size;
}

glm::vec2 TextRun::Offset(uint32_t line, TextAlign align, TextVAlign valign) const {
    const float width = line < lineWidths.size() ? lineWidths[line] : 0.0f;
    glm::vec2 offset{0.0f};
    if (align == TextAlign::Center) offset.x = -0.5f * width;
    if (align == TextAlign::Right) offset.x = -width;
    if (valign == TextVAlign::Middle) {
        const float extraLines = static_cast<float>(std::max<size_t>(lineWidths.size(), 1) - 1);
        // Two lines at line height 1.2 with capitals 0.7 high span -1.2 to 0.7; their centre is
        // -0.25, so the block moves up by 0.25.
        offset.y = 0.5f * (extraLines * metrics.lineHeight - metrics.capHeight);
    }
    return offset;
}
