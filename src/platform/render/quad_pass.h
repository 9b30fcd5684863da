#pragma once
// Draws quad instances: the UI's shapes, icons and text, and the glyphs of world texts. Glyphs,
// plain shapes and icons have a program each; a range in painter's order is drawn as one
// instanced draw per run of quads of one kind.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/quad_instance.h"
#include "platform/render/shader_program.h"
#include "platform/render/stream_buffer.h"

class QuadPass {
public:
    QuadPass() = default;
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    bool Initialize();
    // Deletes the programs and buffers; Initialize makes them again.
    void Destroy();
    // Uploads the frame's world glyphs followed by its UI quads; UI quad i is at UiBase() + i.
    void Prepare(const std::vector<QuadInstance>& world, const std::vector<QuadInstance>& ui);
    uint32_t UiBase() const { return uiBase_; }
    // Draws quads [first, first + count) with `matrix` taking their rectangles to clip space and
    // `atlas` as the font texture; returns the number of draw calls issued.
    int Draw(uint32_t first, uint32_t count, const glm::mat4& matrix, GLuint atlas);

private:
    enum class Kind { Glyph, Shape, Icon };
    static constexpr int kKinds = 3;
    static Kind KindOf(const QuadInstance& quad);
    int DrawRun(Kind kind, uint32_t first, uint32_t count, const glm::mat4& matrix);

    ShaderProgram programs_[kKinds];
    std::vector<Kind> kinds_;  // of every uploaded quad, world glyphs first
    GLuint vao_ = 0;
    GLuint cornerBuffer_ = 0;
    StreamBuffer instances_;
    uint32_t uiBase_ = 0;
    GLint matrixLocations_[kKinds] = {-1, -1, -1};
};
