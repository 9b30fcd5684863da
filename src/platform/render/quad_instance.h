#pragma once
// One quad of the quad pass: a UI shape or a text glyph. Glyphs are laid out in pixels on the
// UI and in the text's local units in the world.
#include <glm/glm.hpp>

struct QuadInstance {
    static constexpr float kGlyph = -1.0f;  // params.x of a glyph; shapes store their UiShape

    glm::vec4 rect{0.0f};  // x, y, width, height
    glm::vec4 uv{0.0f};    // glyphs: atlas uv at the bottom-left (xy) and top-right (zw) corners
    glm::vec4 color{1.0f};
    glm::vec4 color2{0.0f};  // glyphs: outline colour
    glm::vec4 params{0.0f};  // x: shape or kGlyph, y: the shape's param or the glyph's outline in em
};
