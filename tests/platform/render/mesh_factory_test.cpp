#include "platform/render/mesh_factory.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

struct PrimitiveCase {
    const char* name;
    MeshData (*make)();
    glm::vec3 min;
    glm::vec3 max;
    bool closed;
    float size;  // closed: enclosed volume; open: surface area
};

constexpr float kPi = glm::pi<float>();

const PrimitiveCase kPrimitives[] = {
    {"Box", [] { return MeshFactory::Box(); }, glm::vec3(-0.5f), glm::vec3(0.5f), true, 1.0f},
    {"Sphere", [] { return MeshFactory::Sphere(); }, glm::vec3(-0.5f), glm::vec3(0.5f), true, 4.0f / 3.0f * kPi * 0.125f},
    {"Capsule", [] { return MeshFactory::Capsule(); }, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true,
     kPi * 0.25f + 4.0f / 3.0f * kPi * 0.125f},
    {"Cylinder", [] { return MeshFactory::Cylinder(); }, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true, kPi * 0.5f},
    {"Cone", [] { return MeshFactory::Cone(); }, glm::vec3(-0.5f), glm::vec3(0.5f), true, kPi * 0.25f / 3.0f},
    {"Plane", [] { return MeshFactory::Plane(); }, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false, 100.0f},
    {"Quad", [] { return MeshFactory::Quad(); }, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false, 1.0f},
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, AttributesAndIndicesAreConsistent) {
    const MeshData mesh = GetParam().make();
    ASSERT_FALSE(mesh.positions.empty());
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (const glm::vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const glm::vec2& uv : mesh.uvs) {
        EXPECT_GE(uv.x, 0.0f);
        EXPECT_LE(uv.x, 1.0f);
        EXPECT_GE(uv.y, 0.0f);
        EXPECT_LE(uv.y, 1.0f);
    }
}

TEST_P(PrimitiveTest, BoundsMatchTheDocumentedSize) {
    const MeshData::Bounds bounds = GetParam().make().ComputeBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.min[axis], GetParam().min[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(bounds.max[axis], GetParam().max[axis], 1e-5f) << "axis " << axis;
    }
}

// Every triangle must be front-facing from outside (the culling keeps it) and agree with its
// vertex normals (the lighting), and none may be degenerate.
TEST_P(PrimitiveTest, TrianglesFaceOutwardsAlongTheirNormals) {
    const MeshData mesh = GetParam().make();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        const glm::vec3 a = mesh.positions[ia], b = mesh.positions[ib], c = mesh.positions[ic];
        const glm::vec3 outward = glm::cross(c - a, b - a);
        ASSERT_GT(glm::length(outward), 1e-7f) << "degenerate triangle " << i / 3;
        for (uint32_t index : {ia, ib, ic}) {
            ASSERT_GT(glm::dot(outward, mesh.normals[index]), 0.0f) << "triangle " << i / 3;
        }
    }
}

// The enclosed volume (closed shapes) comes out positive only with the engine's winding, and
// near the exact value only if no triangle is missing or doubled; open shapes give their area.
TEST_P(PrimitiveTest, EnclosesTheExpectedVolumeOrArea) {
    const MeshData mesh = GetParam().make();
    float volume = 0.0f;
    float area = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(c, b)) / 6.0f;
        area += glm::length(glm::cross(b - a, c - a)) * 0.5f;
    }
    const float measured = GetParam().closed ? volume : area;
    EXPECT_NEAR(measured, GetParam().size, GetParam().size * 0.03f);
}

INSTANTIATE_TEST_SUITE_P(MeshFactory, PrimitiveTest, testing::ValuesIn(kPrimitives),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

TEST(MeshFactoryTest, QuadFacesTheCameraWithUvUpwards) {
    const MeshData quad = MeshFactory::Quad();
    for (size_t i = 0; i < quad.positions.size(); ++i) {
        EXPECT_EQ(quad.normals[i], glm::vec3(0.0f, 0.0f, -1.0f));
        // Gradient shading puts the top colour at uv.y = 1, so that must be the top edge.
        EXPECT_FLOAT_EQ(quad.uvs[i].y, quad.positions[i].y + 0.5f);
        EXPECT_FLOAT_EQ(quad.uvs[i].x, quad.positions[i].x + 0.5f);
    }
}

TEST(MeshFactoryTest, PlaneFacesUpAndSubdivides) {
    const MeshData plane = MeshFactory::Plane(4);
    EXPECT_EQ(plane.positions.size(), 25u);
    EXPECT_EQ(plane.indices.size(), 4u * 4u * 6u);
    for (const glm::vec3& n : plane.normals) EXPECT_EQ(n, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST(MeshFactoryTest, SidesRunTheGradientFromBottomToTop) {
    for (const MeshData& mesh : {MeshFactory::Cylinder(), MeshFactory::Capsule(), MeshFactory::Sphere()}) {
        const MeshData::Bounds bounds = mesh.ComputeBounds();
        const float height = bounds.max.y - bounds.min.y;
        // Caps (normals straight up or down) have their own uvs; every other vertex has
        // v = its height above the bottom as a fraction of the whole.
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            if (std::abs(mesh.normals[i].y) > 0.999f) continue;
            EXPECT_NEAR(mesh.uvs[i].y, (mesh.positions[i].y - bounds.min.y) / height, 1e-5f);
        }
    }
}

}  // namespace
