/*
 * Keeps uploaded meshes in slots that Add fills, Find checks and Release recycles through a free
 * list, the generation telling a slot's successive meshes apart.
 */
#include "platform/render/mesh_registry.h"

#include <utility>

MeshHandle MeshRegistry::Add(const MeshData& data) {
    GpuMesh mesh;
    // Uploading before a slot is taken leaves slots_ and free_ untouched when the data is refused.
    if (!mesh.Upload(data, scratch_)) return {};
    uint32_t slot = 0;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        // Growth can move the slots, so a pointer from Find must not be kept across Add.
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slots_[slot].mesh = std::move(mesh);
    slots_[slot].used = true;
    return {slot, slots_[slot].generation};
}

bool MeshRegistry::Update(MeshHandle handle, const MeshData& data) {
    if (!Find(handle)) return false;
    return slots_[handle.slot].mesh.Upload(data, scratch_);
}

void MeshRegistry::Release(MeshHandle handle) {
    if (!Find(handle)) return;
    Slot& slot = slots_[handle.slot];
    slot.mesh.Destroy();
    slot.used = false;
    // Generation 0 means "no mesh", so it is skipped when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    // If the slot held generation 1 it now has 2, so an old handle {0, 1} no longer matches in
    // Find.
    free_.push_back(handle.slot);
}

void MeshRegistry::Clear() {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot].used) Release({slot, slots_[slot].generation});
}

const GpuMesh* MeshRegistry::Find(MeshHandle handle) const {
    if (!handle.Valid() || handle.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot];
    return slot.used && slot.generation == handle.generation ? &slot.mesh : nullptr;
}
