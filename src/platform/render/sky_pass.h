#pragma once
// The sky: a vertical gradient above the horizon at the far plane (below it the frame keeps its
// clear colour, the bottom one), drawn after the opaque meshes so that it only fills what they
// left uncovered. The bottom colour sits on the horizon rather than the screen's lower edge, so
// a sky bottom equal to the fog colour meets the fogged ground without a seam.
#include "platform/render/frame_params.h"
#include "platform/render/shader_program.h"

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Initialize();
    // Deletes the program and the vertex array; Initialize makes them again.
    void Destroy();
    // Returns the number of draw calls issued.
    int Draw(const FrameParams& frame);

private:
    ShaderProgram program_;
    GLuint vao_ = 0;  // no attributes; the triangle comes from gl_VertexID
    GLint topLocation_ = -1;
    GLint bottomLocation_ = -1;
    GLint horizonLocation_ = -1;
};
