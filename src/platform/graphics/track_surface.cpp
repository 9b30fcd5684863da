/*
 * Builds a track's meshes by sweeping a cross-section along a spline. Build walks the spline once,
 * joins each sample to the one before it with flat strips, and gathers road, kerbs and lane marks
 * in separate meshes. The distance travelled so far drives both the texture coordinate and the
 * dash pattern. The renderers that are set receive their meshes only after the walk; without a
 * spline they are left untouched.
 */
#include "platform/graphics/track_surface.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/field_codecs.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/render/mesh_data.h"
#include "platform/spline/track_spline.h"

namespace {
// A box-like strip between two cross-sections; corners are (left, right) x (bottom, top).
void AddStrip(MeshData& m, glm::vec3 a0, glm::vec3 a1, glm::vec3 b0, glm::vec3 b1, glm::vec3 normal, float v0, float v1) {
    // The winding follows a0, a1, b1, b0, so callers must order a0 and a1 to suit the normal. Each
    // strip has its own vertices, so neighbouring faces keep separate normals.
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
    // Length 10 with step 3 gives ceil(3.33) + 1 = 5 sections, hence 4 segments. The 0.1 floor
    // keeps a zero or negative step out of the division.
    const int sections = std::max(2, static_cast<int>(std::ceil(length / std::max(0.1f, step))) + 1);
    auto road_ = std::make_shared<MeshData>();
    auto edges_ = std::make_shared<MeshData>();
    auto marks_ = std::make_shared<MeshData>();

    SplineSample prev = spline->EvaluateLocal(0.0);
    float travelled = 0.0f;
    for (int i = 1; i < sections; ++i) {
        SplineSample next = spline->EvaluateLocal(static_cast<double>(i) / (sections - 1));
        float segment = glm::distance(prev.position, next.position);
        glm::vec3 upA = prev.up(), upB = next.up(), rA = prev.right(), rB = next.right();
        float hA = prev.size * 0.5f, hB = next.size * 0.5f;
        glm::vec3 lA = prev.position - rA * hA, RA = prev.position + rA * hA;
        glm::vec3 lB = next.position - rB * hB, RB = next.position + rB * hB;
        // The texture repeats every 4 units; this v1 is the next segment's v0, so no seam shows.
        float v0 = travelled / 4.0f, v1 = (travelled + segment) / 4.0f;

        // Road top and its two sides down to the thickness.
        AddStrip(*road_, lA, RA, lB, RB, upA, v0, v1);
        AddStrip(*road_, RA, RA - upA * thickness, RB, RB - upB * thickness, rA, v0, v1);
        AddStrip(*road_, lA - upA * thickness, lA, lB - upB * thickness, lB, -rA, v0, v1);

        // Raised edges: a low kerb along each side.
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 oA = prev.position + rA * side * hA, oB = next.position + rB * side * hB;
            glm::vec3 iA = oA - rA * side * edgeWidth, iB = oB - rB * side * edgeWidth;
            glm::vec3 lift = upA * edgeHeight, liftB = upB * edgeHeight;
            // Swapping outer and inner on the left side keeps a0 left of a1, so both kerb tops
            // wind like the road.
            glm::vec3 a0 = side < 0 ? oA : iA, a1 = side < 0 ? iA : oA;
            glm::vec3 b0 = side < 0 ? oB : iB, b1 = side < 0 ? iB : oB;
            AddStrip(*edges_, a0 + lift, a1 + lift, b0 + liftB, b1 + liftB, upA, v0, v1);
            glm::vec3 innerA = iA, innerB = iB;
            // The kerb's inner wall faces the road's middle, so the two sides need opposite
            // normals and opposite corner order.
            if (side > 0) AddStrip(*edges_, innerA, innerA + lift, innerB, innerB + liftB, -rA, v0, v1);
            else AddStrip(*edges_, innerA + lift, innerA, innerB + liftB, innerB, rA, v0, v1);
        }

        // Dashed lane marks: 2 units on, 2 off, just above the road.
        bool on = std::fmod(travelled, 4.0f) < 2.0f;
        // The segment's start decides for all of it: 5 units along gives 1, drawn; 6.5 gives 2.5,
        // skipped.
        if (on && lanes > 1) {
            for (int lane = 1; lane < lanes; ++lane) {
                // Offset as a fraction of the width from the centre: 4 lanes give -0.25, 0 and
                // 0.25.
                float f = static_cast<float>(lane) / static_cast<float>(lanes) - 0.5f;
                glm::vec3 cA = prev.position + rA * (f * prev.size) + upA * 0.02f;
                glm::vec3 cB = next.position + rB * (f * next.size) + upB * 0.02f;
                AddStrip(*marks_, cA - rA * 0.08f, cA + rA * 0.08f, cB - rB * 0.08f, cB + rB * 0.08f, upA, v0, v1);
            }
        }
        travelled += segment;
        prev = next;
    }
    if (road) road->SetCustomMesh(road_);
    if (edges) edges->SetCustomMesh(edges_);
    if (marks) marks->SetCustomMesh(marks_);
}

void TrackSurface::Describe(Fields& f) {
    f.Add("spline", &TrackSurface::spline)
        .Add("road", &TrackSurface::road)
        .Add("edges", &TrackSurface::edges)
        .Add("marks", &TrackSurface::marks)
        .Add("thickness", &TrackSurface::thickness)
        .Add("edgeWidth", &TrackSurface::edgeWidth)
        .Add("edgeHeight", &TrackSurface::edgeHeight)
        .Add("lanes", &TrackSurface::lanes)
        .Add("step", &TrackSurface::step)
        .Doc("world units between cross-sections");
}
