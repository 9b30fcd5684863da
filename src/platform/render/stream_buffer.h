#pragma once
// A GL buffer rewritten every frame (instance data). Frames take turns over a few buffers that
// keep their storage, so a frame's writes never reallocate and seldom touch a buffer the GPU
// may still read; a buffer grows geometrically when a frame needs more.
#include <array>
#include <cstddef>

#include <GLES3/gl3.h>

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Starts a frame's contents of `bytes` bytes in the next buffer; leaves it bound to GL_ARRAY_BUFFER.
    void Begin(size_t bytes);
    void Write(size_t offset, const void* data, size_t bytes);
    // Deletes the buffers; the next Begin makes new ones.
    void Destroy();
    GLuint Id() const { return ids_[current_]; }

private:
    static constexpr size_t kTurns = 3;  // frames the driver may still be behind
    std::array<GLuint, kTurns> ids_{};
    std::array<size_t, kTurns> capacities_{};  // bytes of each buffer's storage
    size_t current_ = 0;                       // the buffer of this frame
};
