#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/text_style.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_shape.h"

// Where the UI painter sends a frame's draws, in painting order: the renderer's UI pass, or a
// recorder in tests. Everything is in pixels from the bottom-left of the screen, alphas final.
class UiDrawSink {
public:
    virtual ~UiDrawSink() = default;
    virtual void Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) = 0;
    // `rect` is the label's rectangle; the style's align picks its left edge, centre or right
    // edge, and its valign (Middle) puts the text's middle on the rectangle's vertical centre.
    virtual void Text(const std::string& text, const UiRect& rect, const TextStyle& style) = 0;
};
