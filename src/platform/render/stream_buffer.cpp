#include "platform/render/stream_buffer.h"

#include <algorithm>

StreamBuffer::~StreamBuffer() { Destroy(); }

void StreamBuffer::Destroy() {
    if (id_) glDeleteBuffers(1, &id_);
    id_ = 0;
    capacity_ = 0;
}

void StreamBuffer::Begin(size_t bytes) {
    if (!id_) glGenBuffers(1, &id_);
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    if (capacity_ > 0) glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

void StreamBuffer::Write(size_t offset, const void* data, size_t bytes) {
    if (bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
}
