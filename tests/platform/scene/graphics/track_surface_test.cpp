// The road a track surface extrudes keeps few cross-sections where the path runs straight, so
// it must still cover the path's whole width through bends, slopes and changes of width.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/graphics/track_surface.h"
#include "platform/scene/spline/track_spline.h"

namespace track_surface_test {

struct PathCase {
    const char* name;
    std::vector<TrackPoint> points;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

TrackPoint At(float x, float y, float z, float size = 10.0f) {
    TrackPoint p;
    p.position = {x, y, z};
    p.size = size;
    return p;
}

// The distance along the ray from `origin` in `direction` to the triangle, if it is hit.
std::optional<float> Hit(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const glm::vec3 s = origin - a;
    const float u = glm::dot(s, p) / det;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) / det;
    if (u < -1e-5f || v < -1e-5f || u + v > 1.0f + 1e-5f) return std::nullopt;
    return glm::dot(e2, q) / det;
}

class TrackSurfaceShape : public EngineFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TrackSurfaceShape, TheRoadTopCoversThePathAcrossItsWidth) {
    GameObject* piece = GameObject::Create("Piece");
    TrackSpline* spline = piece->AddComponent<TrackSpline>();
    spline->points = GetParam().points;
    spline->Rebuild();
    MeshRenderer* road = GameObject::Create("Road", &piece->transform())->AddComponent<MeshRenderer>();
    TrackSurface* surface = piece->AddComponent<TrackSurface>();
    surface->spline = spline;
    surface->road = road;
    surface->Build();
    ASSERT_TRUE(road->customMesh());
    const MeshData& mesh = *road->customMesh();

    // Straight down onto the road from a little above the path, at the middle and near both
    // edges of every few tenths of a unit: the top must be there, at the path's height.
    const float length = spline->CalculateLength();
    const int probes = static_cast<int>(length / 0.3f);
    for (int i = 0; i <= probes; ++i) {
        const SplineSample s = spline->EvaluateLocal(static_cast<double>(i) / probes);
        for (float across : {-0.48f, 0.0f, 0.48f}) {
            const glm::vec3 above = s.position + s.right() * (across * s.size) + s.up() * 0.5f;
            std::optional<float> nearest;
            for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                const auto hit = Hit(above, -s.up(), mesh.positions[mesh.indices[t]], mesh.positions[mesh.indices[t + 1]],
                                     mesh.positions[mesh.indices[t + 2]]);
                if (hit && *hit > 0.0f && (!nearest || *hit < *nearest)) nearest = hit;
            }
            ASSERT_TRUE(nearest) << "no road at " << i << " of " << probes << ", across " << across;
            EXPECT_NEAR(*nearest, 0.5f, 0.02f) << "at " << i << " of " << probes << ", across " << across;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, TrackSurfaceShape,
                         ::testing::Values(PathCase{"straight", {At(0, 0, 0), At(0, 0, 30)}},
                                           PathCase{"bend", {At(0, 0, 0), At(0, 0, 5), At(4, 0, 14), At(12, 0, 20), At(20, 0, 22)}},
                                           PathCase{"slope", {At(0, 0, 0), At(0, 0, 6), At(0, 3, 14), At(0, 4, 22), At(0, 4, 30)}},
                                           PathCase{"narrowing", {At(0, 0, 0), At(0, 0, 10), At(0, 0, 20, 6.0f)}},
                                           PathCase{"straight then bend", {At(0, 0, 0), At(0, 0, 20), At(2, 0, 26), At(8, 0, 30)}}),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) if (ch == ' ') ch = '_';
                             return name;
                         });

}  // namespace track_surface_test
