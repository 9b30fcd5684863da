#pragma once
// The meshes the renderer holds, addressed by handles. Released slots are reused with a new
// generation, so a stale handle finds nothing instead of someone else's mesh.
#include <cstdint>
#include <vector>

#include "platform/render/gpu_mesh.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_handle.h"

class MeshRegistry {
public:
    // An invalid handle when the mesh is refused (see GpuMesh::Upload).
    MeshHandle Add(const MeshData& data);
    // Replaces a live mesh's contents; false for a stale handle or refused data.
    bool Update(MeshHandle handle, const MeshData& data);
    void Release(MeshHandle handle);
    // Releases every mesh: each handle given out so far finds nothing from here on.
    void Clear();
    // nullptr for an invalid or stale handle.
    const GpuMesh* Find(MeshHandle handle) const;

private:
    struct Slot {
        GpuMesh mesh;
        uint32_t generation = 1;
        bool used = false;
    };

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    GpuMesh::Scratch scratch_;
};
