/*
 * Streams per-frame data through a ring of buffers: Begin picks the next one and Write fills it,
 * within the size given to Begin.
 */
#include "platform/render/stream_buffer.h"

#include <algorithm>

StreamBuffer::~StreamBuffer() { Destroy(); }

void StreamBuffer::Destroy() {
    for (GLuint& id : ids_)
        if (id) glDeleteBuffers(1, &id);
    ids_.fill(0);
    capacities_.fill(0);
    current_ = 0;
}

void StreamBuffer::Begin(size_t bytes) {
    current_ = (current_ + 1) % kTurns;
    GLuint& id = ids_[current_];
    if (!id) glGenBuffers(1, &id);
    glBindBuffer(GL_ARRAY_BUFFER, id);
    size_t& capacity = capacities_[current_];
    if (bytes > capacity) {
        // At least doubles: a 100-byte buffer asked for 120 grows to 200, asked for 500 to 500.
        // New storage starts without the old contents.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
}

void StreamBuffer::Write(size_t offset, const void* data, size_t bytes) {
    if (bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, Id());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
}
