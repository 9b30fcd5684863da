/*
 * Turns a path into three meshes in the piece's own space and hands each to its renderer. The path
 * is sampled about once per step, and the distance travelled is summed along the samples; that
 * distance drives the texture coordinates, the thinning and the dashes. The road and its edges are
 * built from a thinned list of samples that Straight helps to choose, while the lane marks walk
 * the full list.
 */
#include "platform/scene/graphics/track_surface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/spline/spline_sample.h"
#include "platform/scene/spline/track_spline.h"

namespace {
// A box-like strip between two cross-sections; corners are (left, right) x (bottom, top).
void AddStrip(MeshData& m, glm::vec3 a0, glm::vec3 a1, glm::vec3 b0, glm::vec3 b1, glm::vec3 normal, float v0, float v1) {
    uint32_t i0 = m.AddVertex(a0, normal, {0.0f, v0});
    uint32_t i1 = m.AddVertex(a1, normal, {1.0f, v0});
    uint32_t i2 = m.AddVertex(b1, normal, {1.0f, v1});
    uint32_t i3 = m.AddVertex(b0, normal, {0.0f, v1});
    m.AddQuad(i0, i1, i2, i3);
}
}  // namespace

void TrackSurface::Build() {
    if (!spline) return;
    const float length = spline->CalculateLength(0.0, 1.0);
    // One more section than there are steps: length 10.5 with step 2 gives ceil(5.25) + 1 = 7. The
    // lower bound of 2 keeps the division by sections - 1 valid for a path of no length, and 0.1
    // guards against a zero or negative step.
    const int sections = std::max(2, static_cast<int>(std::ceil(length / std::max(0.1f, step))) + 1);
    auto road_ = std::make_shared<MeshData>();
    auto edges_ = std::make_shared<MeshData>();
    auto marks_ = std::make_shared<MeshData>();

    std::vector<SplineSample> samples;
    std::vector<float> travelled;
    for (int i = 0; i < sections; ++i) {
        samples.push_back(spline->EvaluateLocal(static_cast<double>(i) / (sections - 1)));
        // Samples are even in the path's parameter, which need not mean even in distance, so the
        // distance is summed from the straight gaps between them.
        travelled.push_back(i == 0 ? 0.0f : travelled.back() + glm::distance(samples[i - 1].position, samples[i].position));
    }

    // The road and its edges keep only the cross-sections where the path bends, twists or
    // changes width, and one every few units for the per-vertex light and fog: far pieces
    // otherwise cost thousands of pixel-sized triangles.
    std::vector<int> kept{0};
    // Looks one section ahead: i is kept when the stretch from the last kept section cannot reach
    // i + 1. On a straight path sampled every unit, i = 6 is the first kept, since reaching 7
    // would exceed the limit of 6.
    for (int i = 1; i + 1 < sections; ++i) {
        const int from = kept.back();
        if (travelled[i + 1] - travelled[from] > kMaxSectionLength || !Straight(samples, from, i + 1)) kept.push_back(i);
    }
    // The loop stops short of the last section, so this closes the road without a duplicate; with
    // two sections the loop never runs and both ends are still kept.
    kept.push_back(sections - 1);

    for (size_t k = 1; k < kept.size(); ++k) {
        const SplineSample& prev = samples[kept[k - 1]];
        const SplineSample& next = samples[kept[k]];
        glm::vec3 upA = prev.up(), upB = next.up(), rA = prev.right(), rB = next.right();
        float hA = prev.size * 0.5f, hB = next.size * 0.5f;
        glm::vec3 lA = prev.position - rA * hA, RA = prev.position + rA * hA;
        glm::vec3 lB = next.position - rB * hB, RB = next.position + rB * hB;
        // The texture repeats every 4 units travelled, so a 6 unit stretch spans 1.5 repeats and
        // dropped sections leave no jump in it.
        float v0 = travelled[kept[k - 1]] / 4.0f, v1 = travelled[kept[k]] / 4.0f;

        // Road top and its two sides down to the thickness.
        AddStrip(*road_, lA, RA, lB, RB, upA, v0, v1);
        // Four corners for each stretch of road top, in order round the quad, unlike the left,
        // right, left, right order that AddStrip takes.
        road_->covers.insert(road_->covers.end(), {lA, RA, RB, lB});
        AddStrip(*road_, RA, RA - upA * thickness, RB, RB - upB * thickness, rA, v0, v1);
        AddStrip(*road_, lA - upA * thickness, lA, lB - upB * thickness, lB, -rA, v0, v1);

        // Raised edges: a low kerb along each side.
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 oA = prev.position + rA * side * hA, oB = next.position + rB * side * hB;
            glm::vec3 iA = oA - rA * side * edgeWidth, iB = oB - rB * side * edgeWidth;
            glm::vec3 lift = upA * edgeHeight, liftB = upB * edgeHeight;
            // The outer corner is on the left for the left kerb and on the right for the right
            // one; sorting them left to right gives both tops the same winding as the road.
            glm::vec3 a0 = side < 0 ? oA : iA, a1 = side < 0 ? iA : oA;
            glm::vec3 b0 = side < 0 ? oB : iB, b1 = side < 0 ? iB : oB;
            AddStrip(*edges_, a0 + lift, a1 + lift, b0 + liftB, b1 + liftB, upA, v0, v1);
            glm::vec3 innerA = iA, innerB = iB;
            if (side > 0) AddStrip(*edges_, innerA, innerA + lift, innerB, innerB + liftB, -rA, v0, v1);
            else AddStrip(*edges_, innerA + lift, innerA, innerB + liftB, innerB, rA, v0, v1);
        }
    }

    // Dashed lane marks: 2 units on, 2 off, just above the road.
    for (int i = 1; i < sections && lanes > 1; ++i) {
        const SplineSample& prev = samples[i - 1];
        const SplineSample& next = samples[i];
        // Each gap between samples is drawn or skipped whole by where it starts: with samples a
        // unit apart, those starting at 0 and 1 are drawn, 2 and 3 skipped, 4 drawn again. Thinned
        // sections could be longer than a dash.
        if (std::fmod(travelled[i - 1], 4.0f) >= 2.0f) continue;
        glm::vec3 upA = prev.up(), upB = next.up(), rA = prev.right(), rB = next.right();
        float v0 = travelled[i - 1] / 4.0f, v1 = travelled[i] / 4.0f;
        for (int lane = 1; lane < lanes; ++lane) {
            // A fraction of the width from the middle: 3 lanes give -1/6 and +1/6, so on a road 9
            // wide the marks run 1.5 to either side.
            float f = static_cast<float>(lane) / static_cast<float>(lanes) - 0.5f;
            glm::vec3 cA = prev.position + rA * (f * prev.size) + upA * 0.02f;
            glm::vec3 cB = next.position + rB * (f * next.size) + upB * 0.02f;
            AddStrip(*marks_, cA - rA * 0.08f, cA + rA * 0.08f, cB - rB * 0.08f, cB + rB * 0.08f, upA, v0, v1);
        }
    }
    if (road) road->SetCustomMesh(road_);
    if (edges) edges->SetCustomMesh(edges_);
    if (marks) marks->SetCustomMesh(marks_);
}

bool TrackSurface::Straight(const std::vector<SplineSample>& samples, int from, int to) {
    const SplineSample& a = samples[from];
    const glm::vec3 chord = samples[to].position - a.position;
    const float chordLength = glm::length(chord);
    // Ends that coincide give no direction to measure against, and dividing by their distance
    // would fail; answering false keeps the section.
    if (chordLength <= 0.0f) return false;
    const glm::vec3 along = chord / chordLength;
    const glm::vec3 up = a.up(), right = a.right();
    // The end sample is included because its turn and width must match the start as well, though
    // its position is on the chord by construction.
    for (int k = from + 1; k <= to; ++k) {
        const SplineSample& s = samples[k];
        const glm::vec3 offset = s.position - a.position;
        // Off the chord by less than the lane marks float above the road, turned by less than
        // a few hundredths of a degree, and as wide.
        if (glm::length(offset - along * glm::dot(offset, along)) > kStraightTolerance) return false;
        if (glm::dot(s.up(), up) < 0.99999f || glm::dot(s.right(), right) < 0.99999f) return false;
        if (std::abs(s.size - a.size) > kStraightTolerance) return false;
    }
    return true;
}

void TrackSurface::Describe(Fields& f) {
    f.Add("spline", &TrackSurface::spline)
        .Doc("the path extruded")
        .Add("road", &TrackSurface::road)
        .Doc("draws the road")
        .Add("edges", &TrackSurface::edges)
        .Doc("draws the raised edges")
        .Add("marks", &TrackSurface::marks)
        .Doc("draws the dashed lane marks")
        .Add("thickness", &TrackSurface::thickness)
        .Doc("metres the road reaches down under its surface")
        .Add("edgeWidth", &TrackSurface::edgeWidth)
        .Doc("metres across each edge")
        .Add("edgeHeight", &TrackSurface::edgeHeight)
        .Doc("metres each edge stands above the road")
        .Add("lanes", &TrackSurface::lanes)
        .Doc("lanes the marks divide the road into")
        .Add("step", &TrackSurface::step)
        .Doc("world units between cross-sections");
}
