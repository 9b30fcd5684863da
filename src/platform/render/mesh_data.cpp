/*
 * Builds a mesh as parallel vertex arrays plus an index list: the index AddVertex returns is what
 * AddTriangle and AddQuad take, so indices must name vertices of this mesh.
 */
#include "platform/render/mesh_data.h"

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    covers.clear();
}

uint32_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void MeshData::AddQuad(uint32_t bottomLeft, uint32_t bottomRight, uint32_t topRight, uint32_t topLeft) {
    AddTriangle(bottomLeft, bottomRight, topRight);
    // Both triangles share the bottomLeft-topRight diagonal and keep the winding: corners 0, 1, 3,
    // 2 become (0, 1, 3) and (0, 3, 2).
    AddTriangle(bottomLeft, topRight, topLeft);
}

MeshData::Bounds MeshData::ComputeBounds() const {
    // front() needs an element; an empty mesh gets a zero box at the origin.
    if (positions.empty()) return {};
    Bounds bounds{positions.front(), positions.front()};
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}
