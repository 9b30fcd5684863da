#pragma once
// Draws meshes with instancing: one program per shading mode, per-frame values in a uniform
// block, per-instance model matrix, colours and flags in one stream buffer for the frame.
#include <cstdint>
#include <vector>

#include "platform/render/frame_params.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/draw_material.h"
#include "platform/render/mesh_instance.h"
#include "platform/render/shader_program.h"
#include "platform/render/stream_buffer.h"

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // False when a program does not build (logged); draws of that mode are skipped then.
    bool Initialize();
    // Deletes the programs and buffers; Initialize makes them again.
    void Destroy();
    // Uploads the frame's uniforms and all of its instances.
    void Prepare(const FrameParams& frame, const std::vector<MeshInstance>& instances);
    // Draws instances [first, first + count); returns the number of draw calls issued.
    int Draw(const GpuMesh& mesh, ShadingMode mode, uint32_t first, uint32_t count);

private:
    ShaderProgram programs_[3];  // by ShadingMode
    GLuint frameBlock_ = 0;
    StreamBuffer instances_;
};
