#pragma once
// Collects UI shapes and text glyphs as quad instances, in submission order.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/quad_instance.h"
#include "platform/render/text_run.h"
#include "platform/render/text_style.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_shape.h"

class QuadBuilder {
public:
    void Clear() { quads_.clear(); }
    void AddRect(const UiRect& rect, const glm::vec4& color, UiShape shape, float param);
    // The glyphs of `run` placed so that `origin` is where the style's alignment puts it.
    void AddText(const TextRun& run, glm::vec2 origin, const TextStyle& style);

    const std::vector<QuadInstance>& Quads() const { return quads_; }
    uint32_t Count() const { return static_cast<uint32_t>(quads_.size()); }

private:
    std::vector<QuadInstance> quads_;
};
