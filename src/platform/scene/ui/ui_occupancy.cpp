#include "platform/scene/ui/ui_occupancy.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_walker.h"

namespace {
// A rectangle this share of the screen or more is a shade or a backdrop, not a control.
constexpr float kBackdropShare = 0.5f;
// The engine's rectangles as last walked.
struct Walked {
    std::vector<UiRect> rects;
    int64_t frame = -1;
};
}  // namespace

const std::vector<UiRect>& UiOccupancy::Taken(Engine& engine) {
    Walked& walked = engine.Local<Walked>();
    std::vector<UiRect>& rects = walked.rects;
    if (walked.frame == engine.time().frameCount) return rects;
    walked.frame = engine.time().frameCount;
    rects.clear();
    const glm::vec2 screen = glm::vec2(glm::max(engine.input().screenSize(), glm::ivec2(1)));
    const float backdrop = screen.x * screen.y * kBackdropShare;
    UiWalker::Walk(engine, false, [&](const UiNode& node) {
        if (node.alpha <= 0.01f) return false;
        if (!node.rect) return true;
        const bool image = node.image && node.image->color.a * node.alpha > 0.01f;
        if (!image && !(node.label && node.label->Paints())) return true;
        const UiRect r = Shown(node);
        if (r.width * r.height < backdrop) rects.push_back(r);
        return true;
    });
    return rects;
}

UiRect UiOccupancy::Shown(const UiNode& node) {
    UiRect r = node.ScreenRect();
    if ((node.image && node.image->color.a * node.alpha > 0.01f) || !node.label) return r;
    // A text takes only the middle of its box: as wide as its letters.
    const float em = node.label->Em(node.pixelsPerUnit * std::abs(node.placement.scale.y), r.width);
    const glm::vec2 size = TextLabel::TextSize(node.label->text, node.label->outline) * em;
    const float width = std::min(r.width, size.x);
    const float height = std::min(r.height, size.y);
    return {r.x + (r.width - width) * 0.5f, r.y + (r.height - height) * 0.5f, width, height};
}

bool UiOccupancy::LabelRect(const TextLabel& label, const Camera& camera, UiRect& out) {
    if (label.text.empty()) return false;
    const Transform& t = label.transform();
    const glm::vec3 centre = camera.WorldToScreenPoint(t.position());
    if (centre.z <= camera.nearClip) return false;
    // Labels face the camera upright and are sized by their x scale; an em is measured where
    // the label stands, from a point one em above it.
    const float size = std::abs(t.lossyScale().x) * label.fontSize;
    const glm::vec3 up = camera.transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 above = camera.WorldToScreenPoint(t.position() + up * size);
    const float em = glm::length(glm::vec2(above) - glm::vec2(centre));
    const glm::vec2 extent = TextLabel::TextSize(label.text, label.outline) * em;
    out = {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f, extent.x, extent.y};
    return true;
}

glm::vec3 UiOccupancy::OntoScreen(const TextLabel& label, const Camera& camera, float margin) {
    UiRect r;
    if (!LabelRect(label, camera, r)) return glm::vec3(0.0f);
    const float width = static_cast<float>(Input::screenSize().x);
    const float gap = width * margin;
    float shift = 0.0f;  // pixels to the right
    if (r.width > width - 2.0f * gap) shift = width * 0.5f - (r.x + r.width * 0.5f);
    else if (r.x < gap) shift = gap - r.x;
    else if (r.x + r.width > width - gap) shift = width - gap - (r.x + r.width);
    if (shift == 0.0f) return glm::vec3(0.0f);
    // Along the screen at the label's depth: pixels per metre measured there.
    const glm::vec3 right = camera.transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 at = label.transform().position();
    const float perMetre = camera.WorldToScreenPoint(at + right).x - camera.WorldToScreenPoint(at).x;
    return perMetre > 1e-3f ? right * (shift / perMetre) : glm::vec3(0.0f);
}

bool UiOccupancy::Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool UiOccupancy::Inside(const UiRect& r, glm::vec2 screen) {
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
}

bool UiOccupancy::Covered(Engine& engine, const UiRect& r) {
    const std::vector<UiRect>& taken = Taken(engine);
    return std::any_of(taken.begin(), taken.end(), [&](const UiRect& t) { return Overlap(t, r); });
}
