/*
 * Checks how a DrawList turns the meshes and texts submitted for a frame into opaque batches,
 * transparent draws and one array of instances shared by both. Each test submits with AddMesh or
 * AddText, calls Build with the fixture's view matrix, and only then reads the results. Batches
 * and mesh draws point into the instances with a first index and a count, so the tests follow
 * those into Instances() and recognise a mesh by the translation in its model matrix.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_matrices.h"

namespace {

// The translation ends up in column 3 of the matrix, which is why the tests read a position back
// through model[3].
glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// Leaves the transparent flag at its default; the tests expect these meshes in OpaqueBatches().
DrawMaterial Opaque(ShadingMode mode) {
    DrawMaterial material;
    material.shading = mode;
    return material;
}

DrawMaterial Transparent() {
    DrawMaterial material;
    material.shading = ShadingMode::Gradient;
    material.transparent = true;
    return material;
}

class DrawListTest : public testing::Test {
protected:
    // A camera at the origin looking along +z: depth is simply z.
    const glm::mat4 view_ = CameraMatrices::View(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The handles' values affect the expected order: in the first test sphere_ is submitted before
    // box_ at the same depth, yet the box batch must come first.
    const MeshHandle box_{0, 1};
    const MeshHandle sphere_{1, 1};
    DrawList list_;

    struct ExpectedBatch {
        MeshHandle mesh;
        ShadingMode mode;
        std::vector<float> at;  // each instance's position along `axis`, in drawing order
    };
    // Batches are compared position by position, so their order is part of the expectation. A
    // failing ASSERT leaves only this helper, not the calling test, but it does stop the loops
    // from indexing past the end of `expected` or `at`.
    void ExpectBatches(const std::vector<ExpectedBatch>& expected, int axis) {
        const auto& batches = list_.OpaqueBatches();
        ASSERT_EQ(batches.size(), expected.size());
        for (size_t b = 0; b < batches.size(); ++b) {
            EXPECT_EQ(batches[b].mesh, expected[b].mesh) << "batch " << b;
            EXPECT_EQ(batches[b].mode, expected[b].mode) << "batch " << b;
            ASSERT_EQ(batches[b].instanceCount, expected[b].at.size()) << "batch " << b;
            for (uint32_t i = 0; i < batches[b].instanceCount; ++i)
                EXPECT_EQ(list_.Instances()[batches[b].firstInstance + i].model[3][axis], expected[b].at[i]) << "batch " << b;
        }
    }
};

TEST_F(DrawListTest, OpaqueDrawsBatchByModeAndMeshKeepingTheirInstances) {
    // All x offsets leave the depth unchanged, so x only labels the submissions. The lit spheres
    // at 1 and 5 have boxes and an unlit sphere submitted between them and must still share one
    // batch.
    list_.AddMesh(sphere_, At(1, 0, 0), Opaque(ShadingMode::Lit));
    list_.AddMesh(box_, At(2, 0, 0), Opaque(ShadingMode::Lit));
    list_.AddMesh(sphere_, At(3, 0, 0), Opaque(ShadingMode::Unlit));
    list_.AddMesh(box_, At(4, 0, 0), Opaque(ShadingMode::Lit));
    list_.AddMesh(sphere_, At(5, 0, 0), Opaque(ShadingMode::Lit));
    list_.Build(view_);
    // All at the same depth: submission order within a batch.
    ExpectBatches({{box_, ShadingMode::Lit, {2, 4}}, {sphere_, ShadingMode::Lit, {1, 5}}, {sphere_, ShadingMode::Unlit, {3}}}, 0);
    EXPECT_TRUE(list_.TransparentDraws().empty());
}

// Hidden pixels are not shaded when what hides them is drawn first; the programs still come
// one after another.
TEST_F(DrawListTest, OpaqueDrawsGoNearestFirstWithinAModeAndInsideABatch) {
    // The nearest box (10) lies in front of the nearest lit sphere (20), so the box batch leads,
    // even though its other box at 30 is behind that sphere.
    list_.AddMesh(box_, At(0, 0, 30), Opaque(ShadingMode::Lit));
    list_.AddMesh(sphere_, At(0, 0, 20), Opaque(ShadingMode::Lit));
    list_.AddMesh(box_, At(0, 0, 10), Opaque(ShadingMode::Lit));
    // At depth 5 this is the nearest mesh of all, yet its batch is expected last: the shading mode
    // outranks depth.
    list_.AddMesh(sphere_, At(0, 0, 5), Opaque(ShadingMode::Unlit));
    list_.AddMesh(sphere_, At(0, 0, 40), Opaque(ShadingMode::Lit));
    list_.Build(view_);
    ExpectBatches({{box_, ShadingMode::Lit, {10, 30}}, {sphere_, ShadingMode::Lit, {20, 40}}, {sphere_, ShadingMode::Unlit, {5}}}, 2);
}

TEST_F(DrawListTest, TransparentMeshesAndTextsGoBackToFront) {
    list_.AddMesh(box_, At(0, 0, 5), Transparent());
    // The two numbers come back as the draw's first and count. Texts add nothing to Instances(),
    // which holds 3 entries here for the three meshes.
    list_.AddText(At(0, 0, 20), 0, 3);
    list_.AddMesh(sphere_, At(0, 0, 10), Transparent());
    list_.AddMesh(box_, At(0, 0, 30), Opaque(ShadingMode::Lit));
    list_.AddText(At(0, 0, -4), 3, 2);  // behind the camera: still ordered, nearest last
    list_.Build(view_);

    const auto& draws = list_.TransparentDraws();
    // Farthest first gives text 20, sphere 10, box 5, text -4. The opaque box at 30 must not
    // appear among them.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_TRUE(draws[0].text);
    EXPECT_EQ(draws[0].first, 0u);
    EXPECT_EQ(draws[0].count, 3u);
    EXPECT_FALSE(draws[1].text);
    EXPECT_EQ(draws[1].mesh, sphere_);
    EXPECT_FALSE(draws[2].text);
    EXPECT_EQ(draws[2].mesh, box_);
    EXPECT_TRUE(draws[3].text);
    EXPECT_EQ(draws[3].first, 3u);

    // Transparent meshes follow the opaque instances, one each, with their own model.
    ASSERT_EQ(list_.Instances().size(), 3u);
    // The single opaque box takes instance 0, so the first transparent mesh starts at 1.
    EXPECT_EQ(draws[1].first, 1u);
    EXPECT_EQ(draws[1].count, 1u);
    EXPECT_EQ(list_.Instances()[draws[1].first].model[3].z, 10.0f);
    EXPECT_EQ(list_.Instances()[draws[2].first].model[3].z, 5.0f);
}

TEST_F(DrawListTest, TransparentMeshesInARowShareADrawInTheirOrder) {
    // The boxes at 10 and 30 are neighbours when submitted but not once sorted, so draws can only
    // be merged after sorting by depth.
    list_.AddMesh(box_, At(0, 0, 10), Transparent());
    list_.AddMesh(box_, At(0, 0, 30), Transparent());
    list_.AddMesh(box_, At(0, 0, 20), Opaque(ShadingMode::Lit));  // not in the transparent run
    list_.AddMesh(sphere_, At(0, 0, 15), Transparent());          // splits the boxes at 10 and 5
    list_.AddMesh(box_, At(0, 0, 5), Transparent());
    DrawMaterial unlit = Transparent();
    unlit.shading = ShadingMode::Unlit;
    list_.AddMesh(box_, At(0, 0, 4), unlit);  // another program: a draw of its own
    list_.Build(view_);

    const auto& draws = list_.TransparentDraws();
    // Sorted by depth the transparent meshes are box 30, sphere 15, box 10, box 5 and unlit box 4.
    // Only 10 and 5 are adjacent with the same mesh and mode, so five meshes make four draws.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].mesh, box_);
    EXPECT_EQ(draws[0].count, 1u);
    EXPECT_EQ(draws[1].mesh, sphere_);
    EXPECT_EQ(draws[2].mesh, box_);
    EXPECT_EQ(draws[2].count, 2u);
    EXPECT_EQ(draws[3].count, 1u);
    // Farthest first within the shared draw too.
    EXPECT_EQ(list_.Instances()[draws[0].first].model[3].z, 30.0f);
    EXPECT_EQ(list_.Instances()[draws[2].first].model[3].z, 10.0f);
    EXPECT_EQ(list_.Instances()[draws[2].first + 1].model[3].z, 5.0f);
    EXPECT_EQ(list_.Instances()[draws[3].first].model[3].z, 4.0f);
}

TEST_F(DrawListTest, EqualDepthKeepsSubmissionOrderAcrossMeshesAndTexts) {
    // With every depth at 8, submission order is the only thing left to decide. Alternating texts
    // and meshes would reveal the two kinds being sorted separately and then joined.
    list_.AddText(At(-1, 0, 8), 0, 1);
    list_.AddMesh(box_, At(1, 0, 8), Transparent());
    list_.AddText(At(2, 0, 8), 1, 1);
    list_.AddMesh(sphere_, At(3, 0, 8), Transparent());
    list_.Build(view_);
    const auto& draws = list_.TransparentDraws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_TRUE(draws[0].text);
    EXPECT_EQ(draws[1].mesh, box_);
    EXPECT_TRUE(draws[2].text);
    // A first of 1 tells the second text from the first, which starts at 0.
    EXPECT_EQ(draws[2].first, 1u);
    EXPECT_EQ(draws[3].mesh, sphere_);
}

TEST_F(DrawListTest, MaterialReachesTheInstance) {
    DrawMaterial material = Opaque(ShadingMode::Gradient);
    material.color = {1.0f, 0.0f, 0.0f, 0.5f};
    material.color2 = {0.0f, 0.0f, 1.0f, 0.25f};
    material.emission = 0.75f;
    material.fog = false;
    list_.AddMesh(box_, At(0, 0, 1), material);
    // The same object is changed after it was submitted, so instance 0 keeps its fog off only if
    // AddMesh took the values at the time of the call. Depths 1 and 2 fix which instance comes
    // first.
    material.fog = true;
    list_.AddMesh(box_, At(0, 0, 2), material);
    list_.Build(view_);
    ASSERT_EQ(list_.Instances().size(), 2u);
    const MeshInstance& instance = list_.Instances()[0];
    EXPECT_EQ(instance.color, material.color);
    EXPECT_EQ(instance.color2, material.color2);
    // Emission travels in params.x and the fog flag in params.y, as 0 or 1.
    EXPECT_EQ(instance.params.x, 0.75f);
    EXPECT_EQ(instance.params.y, 0.0f);
    EXPECT_EQ(list_.Instances()[1].params.y, 1.0f);
}

TEST_F(DrawListTest, ClearStartsAnEmptyFrame) {
    list_.AddMesh(box_, At(0, 0, 1), Opaque(ShadingMode::Lit));
    list_.AddMesh(box_, At(0, 0, 1), Transparent());
    list_.AddText(At(0, 0, 1), 0, 4);
    list_.Build(view_);
    list_.Clear();
    list_.AddMesh(sphere_, At(0, 0, 1), Transparent());
    list_.Build(view_);
    EXPECT_TRUE(list_.OpaqueBatches().empty());
    ASSERT_EQ(list_.TransparentDraws().size(), 1u);
    // An opaque instance left over from the first frame would sit ahead of this one and push its
    // index above 0.
    EXPECT_EQ(list_.TransparentDraws()[0].first, 0u);
    EXPECT_EQ(list_.Instances().size(), 1u);
}

}  // namespace
