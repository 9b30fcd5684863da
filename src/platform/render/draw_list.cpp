/*
 * Collects submitted meshes, backdrops and texts and turns them into ordered draws over one shared
 * instance array. The Add calls only store; Build then sorts for a given view, writing opaque
 * instances first, then backdrops, then transparent meshes. Opaque meshes are grouped to save
 * state changes, while transparent ones keep strict depth order and join only when neighbours
 * match. Batches and draws refer to instances by index, so instances_ must stay in the order Build
 * wrote it.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace {

MeshInstance MakeInstance(const glm::mat4& model, const DrawMaterial& material) {
    return {model, material.color, material.color2, {material.emission, material.fog ? 1.0f : 0.0f, 0.0f, 0.0f}};
}

// The view looks down -z, so the negated value grows with distance. It measures the model's
// origin, not its nearest point.
float DepthOf(const glm::mat4& view, const glm::mat4& model) { return -(view * model[3]).z; }

}  // namespace

void DrawList::Clear() {
    transparentOrder_ = 0;
    opaque_.clear();
    backdrops_.clear();
    backdropInstances_.clear();
    transparentMeshes_.clear();
    texts_.clear();
    instances_.clear();
    batches_.clear();
    transparent_.clear();
}

void DrawList::AddMesh(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material) {
    if (material.transparent) {
        // Meshes and texts share this counter, so equal depths can fall back on the order of
        // submission across both.
        transparentMeshes_.push_back({mesh, material.shading, MakeInstance(model, material), transparentOrder_++});
    } else {
        opaque_.push_back({mesh, material.shading, MakeInstance(model, material), 0});
    }
}

void DrawList::AddBackdrop(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material, glm::vec2 low,
                           glm::vec2 high) {
    // The 0 is an instance index that Build fills in. The two backdrop vectors are pushed together
    // and must keep matching indices.
    backdrops_.push_back({mesh, material.shading, 0, model, low, high});
    backdropInstances_.push_back(MakeInstance(model, material));
}

void DrawList::AddText(const glm::mat4& model, uint32_t firstQuad, uint32_t quadCount) {
    // Returns before taking an order number or adding an empty draw.
    if (quadCount == 0) return;
    SubmittedText& submitted = texts_.emplace_back();
    submitted.order = transparentOrder_++;
    TransparentDraw& draw = submitted.draw;
    draw.text = true;
    draw.first = firstQuad;
    draw.count = quadCount;
    draw.model = model;
}

void DrawList::Build(const glm::mat4& view) {
    // Clears results but not submissions, so Build can run again with another view.
    instances_.clear();
    batches_.clear();
    transparent_.clear();

    sort_.clear();
    for (uint32_t i = 0; i < opaque_.size(); ++i) {
        // Mode sits above the mesh slot, so it sorts first: mode 2 with slot 5 gives
        // 0x0200000500000000.
        const uint64_t key = (static_cast<uint64_t>(opaque_[i].mode) << 56) | (static_cast<uint64_t>(opaque_[i].mesh.slot) << 32);
        sort_.push_back({key, DepthOf(view, opaque_[i].instance.model), i, false});
    }
    std::sort(sort_.begin(), sort_.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.key != b.key) return a.key < b.key;
        // The index settles equal depths, since std::sort does not keep the order of equal items.
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (const SortEntry& entry : sort_) {
        const Submitted& item = opaque_[entry.index];
        if (batches_.empty() || batches_.back().mesh != item.mesh || batches_.back().mode != item.mode) {
            // Entries with the same key run near to far, so the first one's depth is the batch's
            // nearest.
            batches_.push_back({item.mesh, item.mode, static_cast<uint32_t>(instances_.size()), 0, entry.depth});
        }
        ++batches_.back().instanceCount;
        instances_.push_back(item.instance);
    }
    // One program after another still; within a program the nearest batch goes first.
    std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        // Only the batch records move here; firstInstance still points each one at its own run in
        // instances_.
        if (a.mode != b.mode) return a.mode < b.mode;
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.firstInstance < b.firstInstance;
    });

    for (size_t i = 0; i < backdrops_.size(); ++i) {
        backdrops_[i].instance = static_cast<uint32_t>(instances_.size());
        instances_.push_back(backdropInstances_[i]);
    }

    sort_.clear();
    for (uint32_t i = 0; i < transparentMeshes_.size(); ++i) {
        const Submitted& item = transparentMeshes_[i];
        sort_.push_back({item.order, DepthOf(view, item.instance.model), i, false});
    }
    for (uint32_t i = 0; i < texts_.size(); ++i) {
        sort_.push_back({texts_[i].order, DepthOf(view, texts_[i].draw.model), i, true});
    }
    std::sort(sort_.begin(), sort_.end(), [](const SortEntry& a, const SortEntry& b) {
        // Far to near, as blending needs, then by order of submission.
        return a.depth != b.depth ? a.depth > b.depth : a.key < b.key;
    });
    for (const SortEntry& entry : sort_) {
        if (entry.text) {
            transparent_.push_back(texts_[entry.index].draw);
            continue;
        }
        const Submitted& item = transparentMeshes_[entry.index];
        // Next in line after the same mesh: one more instance of that draw, which keeps the order.
        if (!transparent_.empty() && !transparent_.back().text && transparent_.back().mesh == item.mesh &&
            transparent_.back().mode == item.mode) {
            // The count can grow because the instance pushed below directly follows that draw's
            // last one. Sorted as A, A, text, A, the result is A twice, the text, then A once: the
            // text between them keeps the last A apart.
            ++transparent_.back().count;
        } else {
            TransparentDraw& draw = transparent_.emplace_back();
            draw.mesh = item.mesh;
            draw.mode = item.mode;
            draw.first = static_cast<uint32_t>(instances_.size());
            draw.count = 1;
        }
        instances_.push_back(item.instance);
    }
}
