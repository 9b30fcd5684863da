/*
 * Finds, for each band of pixel rows, one run of columns that the collected quads cover in all of
 * the band's rows. Add stores world-space corners; Hidden projects them, has AddSpans turn each
 * usable quad into one span per row, sorts the spans, and narrows a run row by row. Corners stay
 * until Clear, while spans and bands are rebuilt on each call to Hidden, so the returned reference
 * holds the latest result only.
 */
#include "platform/render/cover_area.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kJoin = 1e-3f;    // neighbouring quads share an edge up to rounding
constexpr int kMinWidth = 32;     // a narrower hidden run is not worth cutting the backdrop for
}  // namespace

void CoverArea::Add(const glm::mat4& model, const std::vector<glm::vec3>& quads) {
    // Corners left over after the last full group of four are ignored.
    for (size_t i = 0; i + 3 < quads.size(); i += 4)
        for (size_t k = 0; k < 4; ++k) corners_.push_back(glm::vec3(model * glm::vec4(quads[i + k], 1.0f)));
}

void CoverArea::AddSpans(const glm::vec2 (&screen)[4], glm::ivec2 viewport) {
    float bottom = screen[0].y, top = screen[0].y;
    for (const glm::vec2& s : screen) bottom = std::min(bottom, s.y), top = std::max(top, s.y);
    // Rows whose pixel centres the quad spans.
    const int first = std::max(0, static_cast<int>(std::ceil(bottom - 0.5f)));
    // Row centres sit at row + 0.5: a quad from y = 2.2 to 5.7 gives rows 2 to 5.
    const int last = std::min(viewport.y - 1, static_cast<int>(std::floor(top - 0.5f)));
    for (int row = first; row <= last; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float lo = INFINITY, hi = -INFINITY;
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 a = screen[k], b = screen[(k + 1) % 4];
            // Level edges are skipped to avoid dividing by zero; the edges beside them supply the
            // same end points.
            if ((a.y - y) * (b.y - y) > 0.0f || a.y == b.y) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (lo <= hi) spans_.push_back({row, lo, hi});
    }
}

const std::vector<CoverArea::Band>& CoverArea::Hidden(const glm::mat4& viewProjection, glm::ivec2 viewport,
                                                     glm::vec3 camera, glm::vec4 plane) {
    bands_.clear();
    spans_.clear();
    if (viewport.x <= 0 || viewport.y <= 0) return bands_;
    const glm::vec3 normal(plane);
    // The sign tells which side of the plane the camera is on. At zero no quad can lie on its
    // side, so the loop does not run.
    const float side = glm::dot(normal, camera) + plane.w;
    for (size_t q = 0; side != 0.0f && q + 3 < corners_.size(); q += 4) {
        glm::vec2 screen[4];
        bool usable = true;
        for (size_t k = 0; k < 4 && usable; ++k) {
            const glm::vec3 c = corners_[q + k];
            const glm::vec4 clip = viewProjection * glm::vec4(c, 1.0f);
            // Multiplying by side makes one comparison serve a camera on either side of the plane.
            usable = (glm::dot(normal, c) + plane.w) * side > 0.0f && clip.w > 0.0f && clip.z >= -clip.w &&
                     clip.z <= clip.w;
            screen[k] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(viewport);
        }
        float twiceArea = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 a = screen[k], b = screen[(k + 1) % 4];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        // Back faces are culled, so they hide nothing.
        if (usable && twiceArea > 0.0f) AddSpans(screen, viewport);
    }
    // Row order lets the index i move only forward through all the bands; order by left end puts
    // spans that join next to each other.
    std::sort(spans_.begin(), spans_.end(),
              [](const RowSpan& a, const RowSpan& b) { return a.row != b.row ? a.row < b.row : a.lo < b.lo; });

    size_t i = 0;
    for (int y0 = 0; y0 < viewport.y; y0 += kBandHeight) {
        Band& band = bands_.emplace_back();
        band.y0 = y0;
        band.y1 = std::min(viewport.y, y0 + kBandHeight);
        // The run each row covers that overlaps the band's run so far the most, narrowed to it.
        float lo = -INFINITY, hi = INFINITY;
        bool covered = true;
        for (int row = y0; row < band.y1 && covered; ++row) {
            while (i < spans_.size() && spans_[i].row < row) ++i;
            float bestLo = 0.0f, bestHi = 0.0f, bestOverlap = 0.0f;
            while (i < spans_.size() && spans_[i].row == row) {
                const float a = spans_[i].lo;
                float b = spans_[i].hi;
                // The furthest right end is kept, since a span that starts later may end sooner.
                while (++i < spans_.size() && spans_[i].row == row && spans_[i].lo <= b + kJoin)
                    b = std::max(b, spans_[i].hi);
                // With a run so far of 100 to 500, row runs of 0 to 150 and 200 to 600 overlap it
                // by 50 and 300; the second wins and narrows it to 200 to 500. On the first row
                // the widest run wins.
                const float overlap = std::min(b, hi) - std::max(a, lo);
                if (overlap > bestOverlap) bestLo = a, bestHi = b, bestOverlap = overlap;
            }
            // One row without overlap ends the band. Its unread spans are skipped when the next
            // band starts.
            covered = bestOverlap > 0.0f;
            lo = std::max(lo, bestLo);
            hi = std::min(hi, bestHi);
        }
        if (!covered) continue;
        // Pixel centres within a pixel of an edge stay with the backdrop, so rounding never
        // leaves a hole; then inwards to whole blocks.
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo + 0.5f)));
        const int x1 = std::min(viewport.x, static_cast<int>(std::floor(hi - 0.5f)));
        // Rounding up here and down below keeps the run inside what is covered: lo = 10.2 and hi =
        // 200.7 give 11 and 200, then 16 and 192.
        band.x0 = (x0 + kBlock - 1) / kBlock * kBlock;
        // A run reaching the right edge keeps it even off a block boundary: 1000 stays 1000, not
        // 992.
        band.x1 = x1 == viewport.x ? x1 : x1 / kBlock * kBlock;
        if (band.x1 - band.x0 < kMinWidth) band.x0 = band.x1 = 0;
    }
    return bands_;
}
