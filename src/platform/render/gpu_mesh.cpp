/*
 * Checks a mesh, interleaves its vertices and keeps them in GL buffers behind one vertex array.
 * The first Upload creates the objects and records the attribute layout; later ones only replace
 * the buffer contents. Moving hands over the GL names and leaves the source empty, so each name is
 * deleted once. Upload and Destroy on a filled mesh call GL and need its context current.
 */
#include "platform/render/gpu_mesh.h"

#include <string>
#include <utility>

#include "platform/core/log.h"

namespace {

// Three floats each for position and normal and two for uv make 32 bytes, with normals at byte 12
// and uvs at byte 24.
constexpr GLsizei kFloatsPerVertex = 8;

// Returns what is wrong with the mesh, or an empty string if it can be uploaded.
std::string CheckMesh(const MeshData& data) {
    const size_t vertices = data.positions.size();
    if (vertices == 0 || data.indices.empty()) return "no vertices or no triangles";
    if (data.normals.size() != vertices || data.uvs.size() != vertices) return "normals or uvs do not match positions";
    if (data.indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (uint32_t index : data.indices) {
        if (index >= vertices) return "index " + std::to_string(index) + " out of range";
    }
    return {};
}

}  // namespace

GpuMesh::~GpuMesh() { Destroy(); }

// The member initializers have already zeroed this object, so the Destroy inside the assignment
// finds nothing to delete.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    // Without this test a self-move would destroy the buffers it is meant to keep.
    if (this != &other) {
        Destroy();
        vao_ = std::exchange(other.vao_, 0);
        vertexBuffer_ = std::exchange(other.vertexBuffer_, 0);
        indexBuffer_ = std::exchange(other.indexBuffer_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        indexType_ = other.indexType_;
    }
    return *this;
}

bool GpuMesh::Upload(const MeshData& data, Scratch& scratch) {
    // Runs before any GL call or member change, which is how a refused mesh leaves the previous
    // contents drawable.
    const std::string problem = CheckMesh(data);
    if (!problem.empty()) {
        Log::Error("Mesh upload refused: " + problem);
        return false;
    }
    // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER when it is set, so
    // vertexBuffer_ must be bound first.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(kPositionAttribute);
        glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(kNormalAttribute);
        glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kUvAttribute);
        glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
    } else {
        glBindVertexArray(vao_);
        // The vertex array restores the index buffer but not the GL_ARRAY_BUFFER binding, so that
        // one is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    }

    scratch.vertices.clear();
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const glm::vec3& p = data.positions[i];
        const glm::vec3& n = data.normals[i];
        const glm::vec2& uv = data.uvs[i];
        scratch.vertices.insert(scratch.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.vertices.size() * sizeof(float)),
                 scratch.vertices.data(), GL_STATIC_DRAW);

    // The element buffer binding belongs to the bound vertex array.
    indexCount_ = static_cast<GLsizei>(data.indices.size());
    // With 65536 vertices the highest index is 65535, which still fits 16 bits; one more vertex
    // needs 32.
    if (data.positions.size() <= 0x10000) {
        indexType_ = GL_UNSIGNED_SHORT;
        scratch.indices.assign(data.indices.begin(), data.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.indices.size() * sizeof(uint16_t)),
                     scratch.indices.data(), GL_STATIC_DRAW);
    } else {
        indexType_ = GL_UNSIGNED_INT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
    }
    // Unbound so that a later index buffer binding cannot alter this vertex array.
    glBindVertexArray(0);
    return true;
}

void GpuMesh::Destroy() {
    // Makes a repeated call, or one on a moved-from mesh, do nothing.
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
    indexCount_ = 0;
}
