/*
 * Walks the UI tree and turns each visible node into at most two sink calls, image first and label
 * second, both in the same pixel rectangle. Paint prunes faded subtrees; the two helpers work out
 * final colours and sizes and drop what would be clear.
 */
#include "platform/scene/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ui/button.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_draw_sink.h"
#include "platform/scene/ui/ui_walker.h"

namespace {
void PaintImage(const UiNode& node, const UiRect& pixels, UiDrawSink& sink) {
    const Image& image = *node.image;
    glm::vec4 color = image.color;
    // The tint multiplies alpha as well, so it has to come before the test for a clear colour.
    if (node.button && !(node.button->interactable && node.interactable)) color *= node.button->disabledTint;
    color.a *= node.alpha;
    if (color.a <= 0.0f) return;
    // Corner radii and strokes follow the rectangle when it is scaled (pops, pressed buttons).
    glm::vec2 scale = glm::abs(node.placement.scale);
    sink.Rect(pixels, color, image.shape, image.PixelParam(node.pixelsPerUnit * std::min(scale.x, scale.y)));
}

void PaintLabel(const UiNode& node, const UiRect& pixels, UiDrawSink& sink) {
    const TextLabel& label = *node.label;
    if (!label.Paints()) return;
    // Letters follow the vertical scale, and abs keeps a mirrored label's size positive.
    // Horizontal scale reaches the em only through the rectangle's width, when the label fits its
    // text.
    float unitsToPixels = node.pixelsPerUnit * std::abs(node.placement.scale.y);
    sink.Text(label.text, pixels, label.Style(unitsToPixels, node.alpha, pixels.width));
}
}  // namespace

void UiPainter::Paint(Engine& engine, UiDrawSink& sink) {
    UiWalker::Walk(engine, true, [&sink](const UiNode& node) {
        if (node.alpha <= 0.0f) return false;
        if (node.image || (node.label && node.rect)) {
            UiRect pixels = node.ScreenRect();
            if (node.image) PaintImage(node, pixels, sink);
            if (node.label && node.rect) PaintLabel(node, pixels, sink);
        }
        return true;
    });
}
