#pragma once
// A mesh in GL buffers: interleaved position, normal and uv, and 16-bit indices whenever the
// vertex count allows (half the index memory and bandwidth on phones).
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/mesh_data.h"

class GpuMesh {
public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kNormalAttribute = 1;
    static constexpr GLuint kUvAttribute = 2;
    // Attributes from here on are free for per-instance data.
    static constexpr GLuint kFirstFreeAttribute = 3;

    // Buffers reused between uploads so that updating a dynamic mesh does not allocate.
    struct Scratch {
        std::vector<float> vertices;
        std::vector<uint16_t> indices;
    };

    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Creates the buffers on first use, replaces the contents after. A malformed mesh (index out
    // of range, sizes that disagree) is logged and leaves the previous contents.
    bool Upload(const MeshData& data, Scratch& scratch);
    void Destroy();

    GLuint Vao() const { return vao_; }
    GLsizei IndexCount() const { return indexCount_; }
    GLenum IndexType() const { return indexType_; }

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    GLenum indexType_ = GL_UNSIGNED_SHORT;
};
