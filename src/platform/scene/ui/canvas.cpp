/*
 * Works out how many pixels a canvas unit takes on a given screen, and keeps enabled canvases in
 * their engine's registry. SizeFor divides the screen by the same factor that ScaleFactorFor
 * returns, so layout size and scale always agree.
 */
#include "platform/scene/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"

// Does nothing if OnDisable has already emptied the slot.
Canvas::~Canvas() { EnabledRegistry<Canvas>::Remove(registrySlot_); }

EnabledRegistry<Canvas>& Canvas::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<Canvas>>(); }

float Canvas::ScaleFactor() const { return ScaleFactorFor(Engine::Current().input().screenSize()); }

float Canvas::ScaleFactorFor(glm::ivec2 screen) const {
    // A minimised window reports 0: keep the factor finite.
    glm::vec2 reference = referenceResolution;
    // With reference 1080x1920 on a 1920x1080 screen, the height ratio 0.5625 wins and the canvas
    // is 1920 units high. A landscapeHeight of 1080 raises the factor to 1, so everything is drawn
    // larger.
    if (expand && screen.x > screen.y && landscapeHeight > 0.0f) reference.y = landscapeHeight;
    glm::vec2 ratio = glm::max(glm::vec2(screen), glm::vec2(1.0f)) / glm::max(reference, glm::vec2(1.0f));
    if (expand) return std::min(ratio.x, ratio.y);
    float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal steps: ratios of 4 and 1 at match
    // 0.5 give 2, where a plain average would give 2.5.
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), match));
}

glm::vec2 Canvas::SizeFor(glm::ivec2 screen) const {
    // Uses the same lower bound of one pixel as the factor, so the size stays above zero.
    return glm::max(glm::vec2(screen), glm::vec2(1.0f)) / ScaleFactorFor(screen);
}

void Canvas::OnEnable() { Registry(Engine::Current()).Add(this, registrySlot_); }

// Needs no engine, since the slot remembers which registry it joined.
void Canvas::OnDisable() { EnabledRegistry<Canvas>::Remove(registrySlot_); }

void Canvas::Describe(Fields& f) {
    f.Add("referenceResolution", &Canvas::referenceResolution)
        .Doc("the layout size in canvas units");
    f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Doc("0 scales by the width, 1 by the height, between blends the two");
    f.Add("expand", &Canvas::expand)
        .Doc("true: the match is ignored and the whole reference rectangle stays on every screen (the smaller ratio), so a wider or taller screen only adds room");
    f.Add("landscapeHeight", &Canvas::landscapeHeight)
        .Doc("with expand on a landscape screen: canvas units the height holds, 0: the reference height; less keeps a short screen's texts readable")
        .Range(0, 1e6);
    f.Add("sortOrder", &Canvas::sortOrder)
        .Doc("higher orders are drawn above and hit first");
}
