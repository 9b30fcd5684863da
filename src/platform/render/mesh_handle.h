#pragma once
// Names a mesh uploaded to the renderer. The generation makes a handle kept after Release
// read as invalid even when its slot has been reused.
#include <cstdint>

struct MeshHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no mesh

    bool Valid() const { return generation != 0; }
    bool operator==(const MeshHandle&) const = default;
};
