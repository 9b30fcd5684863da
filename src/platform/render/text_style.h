#pragma once
// How a laid-out text is placed and painted.
#include <glm/glm.hpp>

enum class TextAlign { Left, Center, Right };
// Baseline: the origin is on the first line's baseline. Middle: the origin is at the centre of
// the capitals and digits of the block, which is what looks centred for labels and numbers.
enum class TextVAlign { Baseline, Middle };

struct TextStyle {
    float size = 32.0f;  // the em: pixels on the UI, world units in the world
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Outline width as a fraction of the em, clamped to what the atlas holds. Around 0.08 reads
    // as a bold outline; much wider fills the narrow openings of digits such as 3.
    float outline = 0.0f;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
};
