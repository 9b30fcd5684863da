#include "platform/render/gpu_texture.h"

#include <algorithm>

GpuTexture::~GpuTexture() { Destroy(); }

void GpuTexture::Destroy() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
}

void GpuTexture::UploadR8(int width, int height, const std::vector<uint8_t>& pixels) {
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // Mipmaps keep small and distant text from shimmering. They are averaged here rather than
    // by glGenerateMipmap: a software driver builds a blit pipeline for that on first use, which
    // costs far more at start-up than the loop below.
    std::vector<uint8_t> level = pixels, next;
    int w = width, h = height;
    for (int mip = 1; w > 1 || h > 1; ++mip) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        next.resize(static_cast<size_t>(nw) * nh);
        for (int y = 0; y < nh; ++y) {
            const uint8_t* row0 = level.data() + static_cast<size_t>(std::min(2 * y, h - 1)) * w;
            const uint8_t* row1 = level.data() + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w;
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                next[static_cast<size_t>(y) * nw + x] =
                    static_cast<uint8_t>((row0[x0] + row0[x1] + row1[x0] + row1[x1] + 2) / 4);
            }
        }
        glTexImage2D(GL_TEXTURE_2D, mip, GL_R8, nw, nh, 0, GL_RED, GL_UNSIGNED_BYTE, next.data());
        level.swap(next);
        w = nw;
        h = nh;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}
