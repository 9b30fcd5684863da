#pragma once
// A GL buffer rewritten every frame (instance data). It grows geometrically and is orphaned
// before each frame's writes, so the driver never waits for the GPU to finish the last frame.
#include <cstddef>

#include <GLES3/gl3.h>

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Starts a frame's contents of `bytes` bytes; leaves the buffer bound to GL_ARRAY_BUFFER.
    void Begin(size_t bytes);
    void Write(size_t offset, const void* data, size_t bytes);
    // Deletes the buffer; the next Begin makes a new one.
    void Destroy();
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
    size_t capacity_ = 0;
};
