#include "platform/render/backdrop_cut.h"

#include <algorithm>
#include <cmath>

namespace {

// Sutherland-Hodgman against one half-space, inside where `distance` is >= 0.
template <class Point, class Distance>
void ClipAgainst(const std::vector<Point>& in, std::vector<Point>& out, Distance distance) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % in.size()];
        const float da = distance(a), db = distance(b);
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Columns of pixels each band is split into, so that vertices sample the light and fog at the
// same points whether or not something hides a part of the band; as wide as the bands are high.
constexpr int kColumnWidth = CoverArea::kBandHeight;

}  // namespace

void BackdropCut::ClipToOutline(std::vector<glm::vec2>& polygon) {
    for (size_t i = 0; i < outline_.size() && polygon.size() >= 3; ++i) {
        const glm::vec2 a = outline_[i], edge = outline_[(i + 1) % outline_.size()] - a;
        ClipAgainst(polygon, pieceScratch_, [&](glm::vec2 p) { return Cross(edge, p - a); });
        polygon.swap(pieceScratch_);
    }
}

bool BackdropCut::Build(const glm::mat4& modelViewProjection, glm::ivec2 viewport, glm::vec2 low, glm::vec2 high,
                        const std::vector<CoverArea::Band>& bands, MeshData& out) {
    out.Clear();

    // The outline on screen: the corners counter-clockwise from above, cut by the near and far
    // planes as the rasterizer would.
    const glm::mat4& m = modelViewProjection;
    clip_.clear();
    for (glm::vec2 c : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)})
        clip_.push_back(m * glm::vec4(c.x, 0.0f, c.y, 1.0f));
    ClipAgainst(clip_, clipScratch_, [](const glm::vec4& p) { return p.z + p.w; });
    ClipAgainst(clipScratch_, clip_, [](const glm::vec4& p) { return p.w - p.z; });
    const glm::vec2 size(viewport);
    outline_.clear();
    for (const glm::vec4& p : clip_) outline_.push_back((glm::vec2(p) / p.w * 0.5f + 0.5f) * size);
    float twiceArea = 0.0f;
    for (size_t i = 0; i < outline_.size(); ++i) twiceArea += Cross(outline_[i], outline_[(i + 1) % outline_.size()]);
    if (outline_.size() < 3 || !(twiceArea > 0.0f)) return false;

    // The plane's local (x, z) maps to clip (x, y, w) by a 3x3 projective map; its inverse takes
    // a screen point back onto the plane exactly.
    const glm::dmat3 toClip(glm::dvec3(m[0][0], m[0][1], m[0][3]), glm::dvec3(m[2][0], m[2][1], m[2][3]),
                            glm::dvec3(m[3][0], m[3][1], m[3][3]));
    if (std::abs(glm::determinant(toClip)) < 1e-12) return false;
    const glm::dmat3 toPlane = glm::inverse(toClip);

    float bottom = outline_[0].y, top = outline_[0].y;
    for (const glm::vec2& p : outline_) bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    for (const CoverArea::Band& band : bands) {
        if (static_cast<float>(band.y1) < bottom || static_cast<float>(band.y0) > top) continue;
        const int runs[2][2] = {{0, band.Hides() ? band.x0 : viewport.x}, {band.Hides() ? band.x1 : viewport.x, viewport.x}};
        for (const auto& run : runs) {
            for (int column = run[0] / kColumnWidth * kColumnWidth; column < run[1]; column += kColumnWidth) {
                const int from = std::max(run[0], column), to = std::min(run[1], column + kColumnWidth);
                if (from < to) AddPiece({from, band.y0}, {to, band.y1}, toPlane, size, low, high - low, out);
            }
        }
    }
    return true;
}

void BackdropCut::AddPiece(glm::ivec2 from, glm::ivec2 to, const glm::dmat3& toPlane, glm::vec2 viewport,
                           glm::vec2 low, glm::vec2 span, MeshData& out) {
    const float x0 = static_cast<float>(from.x), x1 = static_cast<float>(to.x);
    const float y0 = static_cast<float>(from.y), y1 = static_cast<float>(to.y);
    piece_.assign({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    ClipToOutline(piece_);
    if (piece_.size() < 3) return;
    const auto first = static_cast<uint32_t>(out.positions.size());
    for (const glm::vec2& p : piece_) {
        const glm::dvec3 h = toPlane * glm::dvec3(p.x / viewport.x * 2.0 - 1.0, p.y / viewport.y * 2.0 - 1.0, 1.0);
        const glm::vec2 local(static_cast<float>(h.x / h.z), static_cast<float>(h.y / h.z));
        out.AddVertex({local.x, 0.0f, local.y}, {0.0f, 1.0f, 0.0f}, (local - low) / span);
    }
    for (uint32_t k = 1; k + 1 < piece_.size(); ++k) out.AddTriangle(first, first + k, first + k + 1);
}
