#include "platform/render/backdrop_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_matrices.h"

namespace {

constexpr glm::ivec2 kViewport{192, 320};
const glm::vec2 kLow{-5.0f, -5.0f}, kHigh{5.0f, 5.0f};

// The game's camera over a ground plane 6 below the road, ending ahead of the camera so its far
// edge crosses the screen.
glm::mat4 ViewProjection(glm::vec3 camera, float pitchDegrees) {
    const float pitch = glm::radians(pitchDegrees);
    const glm::quat rotation = CameraMatrices::LookRotation({0.0f, -std::sin(pitch), std::cos(pitch)});
    return CameraMatrices::Projection(62.0f, static_cast<float>(kViewport.x) / kViewport.y, 0.3f, 400.0f) *
           CameraMatrices::View(camera, rotation);
}
const glm::mat4 kGround = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, -6.0f, 10.0f}), {8.0f, 1.0f, 8.0f});

glm::vec2 ToScreen(const glm::mat4& mvp, glm::vec3 local) {
    const glm::vec4 clip = mvp * glm::vec4(local, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(kViewport);
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Where the pixel centre's ray meets the plane, in its local x and z; false when it meets it
// outside the near-far range.
bool OnPlane(const glm::mat4& mvp, glm::vec2 pixel, glm::vec2& local) {
    const glm::mat4 inverse = glm::inverse(mvp);
    const glm::vec2 ndc = pixel / glm::vec2(kViewport) * 2.0f - 1.0f;
    glm::vec4 a = inverse * glm::vec4(ndc, -1.0f, 1.0f), b = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    a /= a.w;
    b /= b.w;
    const float t = a.y / (a.y - b.y);
    local = glm::vec2(a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t);
    return t >= 0.0f && t <= 1.0f;
}

}  // namespace

// Every pixel centre the plane shows outside the hidden runs is drawn by exactly one triangle
// (no cracks, no overlap); none inside them.
TEST(BackdropCutTest, DrawsEveryVisiblePixelOnceAndNoHiddenOne) {
    const glm::mat4 mvp = ViewProjection({0.0f, 4.0f, -11.0f}, 26.0f) * kGround;
    std::vector<CoverArea::Band> bands;
    for (int y = 0; y < kViewport.y; y += CoverArea::kBandHeight) {
        const int hide = (y / CoverArea::kBandHeight) % 3;  // none, a middle run, a run from the left edge
        bands.push_back({y, std::min(kViewport.y, y + CoverArea::kBandHeight), hide == 1 ? 48 : 0,
                         hide == 0 ? 0 : hide == 1 ? 144 : 96});
    }
    BackdropCut cut;
    MeshData mesh;
    ASSERT_TRUE(cut.Build(mvp, kViewport, kLow, kHigh, bands, mesh));

    std::vector<std::array<glm::vec2, 3>> triangles;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<glm::vec2, 3> t;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 p = mesh.positions[mesh.indices[i + k]];
            EXPECT_EQ(p.y, 0.0f);
            t[k] = ToScreen(mvp, p);
        }
        EXPECT_GT(Cross(t[1] - t[0], t[2] - t[0]), 0.0f) << "a triangle faces away and would be culled";
        triangles.push_back(t);
    }
    int shown = 0, inRuns = 0, offPlane = 0;
    for (int y = 0; y < kViewport.y; ++y) {
        const CoverArea::Band& band = bands[y / CoverArea::kBandHeight];
        for (int x = 0; x < kViewport.x; ++x) {
            // A hair off the centre, so that one lying on a triangle's diagonal falls on one side.
            const glm::vec2 centre(x + 0.5013f, y + 0.5029f);
            glm::vec2 local;
            const bool inside = OnPlane(mvp, centre, local) && glm::all(glm::lessThan(glm::abs(local), kHigh));
            // Centres within a hair of the plane's outline could go either way.
            const glm::vec2 margin = glm::abs(glm::abs(local) - kHigh);
            if (margin.x < 1e-3f || margin.y < 1e-3f) continue;
            const bool expected = inside && !(band.Hides() && x >= band.x0 && x < band.x1);
            int covering = 0;
            for (const auto& t : triangles) {
                if (Cross(t[1] - t[0], centre - t[0]) >= 0.0f && Cross(t[2] - t[1], centre - t[1]) >= 0.0f &&
                    Cross(t[0] - t[2], centre - t[2]) >= 0.0f)
                    ++covering;
            }
            EXPECT_EQ(covering, expected ? 1 : 0) << "pixel " << x << ", " << y;
            (expected ? shown : inside ? inRuns : offPlane) += 1;
        }
    }
    // The fixture shows the plane, its far edge and the runs it hides.
    EXPECT_GT(shown, 500);
    EXPECT_GT(inRuns, 500);
    EXPECT_GT(offPlane, 500);
}

TEST(BackdropCutTest, ACameraBelowThePlaneGetsTheWholeMesh) {
    const glm::mat4 mvp = ViewProjection({0.0f, -10.0f, -11.0f}, -20.0f) * kGround;
    std::vector<CoverArea::Band> bands{{0, 16, 10, 50}};
    BackdropCut cut;
    MeshData mesh;
    EXPECT_FALSE(cut.Build(mvp, kViewport, kLow, kHigh, bands, mesh));
}
