/*
 * Checks the winding of quads and the bounds of meshes built through AddVertex and AddQuad.
 */
#include "platform/render/mesh_data.h"

#include <gtest/gtest.h>

namespace {

// Run-time builders (the track surface) name quad corners as a viewer sees them; the
// triangles must then face that viewer, or culling removes them.
TEST(MeshDataTest, AddQuadFacesTheViewerWhoNamedTheCorners) {
    struct Case {
        const char* name;
        glm::vec3 bottomLeft, bottomRight, topRight, topLeft;
        glm::vec3 towardsViewer;
    };
    const Case cases[] = {
        {"seen from -z", {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, -1}},
        {"seen from above, forward up", {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}},
        {"seen from +x", {0, -1, -1}, {0, -1, 1}, {0, 1, 1}, {0, 1, -1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        MeshData mesh;
        const glm::vec3 n = c.towardsViewer;
        // C++ does not fix the order in which these AddVertex arguments run, so vertex numbers may
        // differ between compilers. The checks go through mesh.indices and do not depend on it.
        mesh.AddQuad(mesh.AddVertex(c.bottomLeft, n, {0, 0}), mesh.AddVertex(c.bottomRight, n, {1, 0}),
                     mesh.AddVertex(c.topRight, n, {1, 1}), mesh.AddVertex(c.topLeft, n, {0, 1}));
        ASSERT_EQ(mesh.indices.size(), 6u);
        for (size_t i = 0; i < 6; i += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[i]];
            const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
            const glm::vec3 v = mesh.positions[mesh.indices[i + 2]];
            // For a triangle (-1,-1,0), (1,-1,0), (1,1,0) in the first case, cross((2,2,0),
            // (2,0,0)) is (0,0,-4), and its dot product with (0,0,-1) is 4, so it faces the
            // viewer.
            EXPECT_GT(glm::dot(glm::cross(v - a, b - a), n), 0.0f) << c.name;
        }
    }
}

TEST(MeshDataTest, BoundsSpanEveryPosition) {
    MeshData mesh;
    // A mesh without vertices reports a minimum of zero.
    EXPECT_EQ(mesh.ComputeBounds().min, glm::vec3(0.0f));
    mesh.AddVertex({3, -1, 2}, {0, 1, 0}, {0, 0});
    mesh.AddVertex({-2, 4, 5}, {0, 1, 0}, {0, 0});
    mesh.AddVertex({1, 1, -7}, {0, 1, 0}, {0, 0});
    // Each component of the minimum comes from a different vertex, so no single vertex could pass
    // for the answer.
    EXPECT_EQ(mesh.ComputeBounds().min, glm::vec3(-2, -1, -7));
    EXPECT_EQ(mesh.ComputeBounds().max, glm::vec3(3, 4, 5));
}

}  // namespace
