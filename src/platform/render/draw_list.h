#pragma once
// The 3D draws of one frame, put in drawing order. Opaque meshes are grouped by shading mode
// and mesh into instanced batches, nearest first within a mode and inside each batch, so the
// depth test spares the pixels hidden behind them; transparent meshes and world texts are sorted back to front
// by the depth of their origin (submission order breaks ties), and meshes of one kind that
// come in a row share a draw. Backdrops (the ground) are kept apart for the renderer to draw
// around what hides them. CPU only; the renderer issues the result.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/draw_material.h"
#include "platform/render/mesh_handle.h"
#include "platform/render/mesh_instance.h"

class DrawList {
public:
    struct Batch {
        MeshHandle mesh;
        ShadingMode mode = ShadingMode::Lit;
        uint32_t firstInstance = 0;
        uint32_t instanceCount = 0;
        float nearest = 0.0f;  // depth of its nearest instance
    };

    // A flat mesh under everything else, drawn after the opaque batches around what hides it.
    struct Backdrop {
        MeshHandle mesh;
        ShadingMode mode = ShadingMode::Lit;
        uint32_t instance = 0;
        glm::mat4 model{1.0f};
        glm::vec2 low{0.0f}, high{0.0f};  // its rectangle in local x and z, at y = 0
    };

    struct TransparentDraw {
        bool text = false;
        MeshHandle mesh;  // mesh draws
        ShadingMode mode = ShadingMode::Lit;
        uint32_t first = 0;  // mesh draws: the first instance; texts: the first quad
        uint32_t count = 0;  // mesh draws: instances of one mesh in a row; texts: the number of quads
        glm::mat4 model{1.0f};  // texts
    };

    void Clear();
    void AddMesh(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material);
    // A flat opaque mesh: the rectangle [low, high] of its local x and z, at y = 0, seen from +y.
    void AddBackdrop(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material, glm::vec2 low, glm::vec2 high);
    // A world text whose glyph quads [firstQuad, firstQuad + quadCount) are in the text's local space.
    void AddText(const glm::mat4& model, uint32_t firstQuad, uint32_t quadCount);
    // Orders everything for a camera with this view matrix (GL convention: looking down -z).
    void Build(const glm::mat4& view);

    // Valid after Build: every mesh instance, opaque batches first, then the backdrops, then the
    // transparent meshes in order.
    const std::vector<MeshInstance>& Instances() const { return instances_; }
    const std::vector<Batch>& OpaqueBatches() const { return batches_; }
    const std::vector<Backdrop>& Backdrops() const { return backdrops_; }
    const std::vector<TransparentDraw>& TransparentDraws() const { return transparent_; }

private:
    struct Submitted {
        MeshHandle mesh;
        ShadingMode mode;
        MeshInstance instance;
        uint32_t order;  // among transparent meshes and texts together
    };
    struct SubmittedText {
        TransparentDraw draw;
        uint32_t order;
    };
    struct SortEntry {
        uint64_t key;  // opaque: mode and slot; transparent: order
        float depth;   // distance in front of the camera
        uint32_t index;
        bool text;
    };

    uint32_t transparentOrder_ = 0;
    std::vector<Submitted> opaque_;
    std::vector<Backdrop> backdrops_;
    std::vector<MeshInstance> backdropInstances_;
    std::vector<Submitted> transparentMeshes_;
    std::vector<SubmittedText> texts_;
    std::vector<SortEntry> sort_;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    std::vector<TransparentDraw> transparent_;
};
