#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ui_rect.h"

class Camera;
class Engine;
class TextLabel;
struct UiNode;

// Where the interface covers the screen, and where a world label shows on it: world labels keep
// clear of the interface, and tests check the framing, without drawing a pixel.
class UiOccupancy {
public:
    // The pixel rectangles of the interface painted now: images and texts of enabled canvases
    // with some alpha left, texts cut to the width their letters take, leaving out what covers
    // most of the screen (shades, backdrops). Walked once per frame, on the first ask.
    static const std::vector<UiRect>& Taken(Engine& engine);
    // What `node` covers in pixels: a text only as wide and high as its letters.
    static UiRect Shown(const UiNode& node);
    // Where a world label shows on the screen of `camera`, in pixels (from its letters' count,
    // a little generous); false when it has no text or stands behind the camera.
    static bool LabelRect(const TextLabel& label, const Camera& camera, UiRect& out);
    // The world move along the screen that brings a world label whose text would run off the
    // left or right edge back inside, `margin` (a share of the screen's width) from it; centred
    // when it is wider than that. Zero when it shows whole.
    static glm::vec3 OntoScreen(const TextLabel& label, const Camera& camera, float margin);
    static bool Overlap(const UiRect& a, const UiRect& b);
    static bool Inside(const UiRect& r, glm::vec2 screen);
    // True when `r` overlaps any of the interface's rectangles.
    static bool Covered(Engine& engine, const UiRect& r);
};
