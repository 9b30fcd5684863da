#pragma once
// A single-channel texture with mipmaps, for the distance-field font atlas.
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // `pixels` holds width x height bytes, rows top first.
    void UploadR8(int width, int height, const std::vector<uint8_t>& pixels);
    // Deletes the texture; the next upload makes a new one.
    void Destroy();
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};
