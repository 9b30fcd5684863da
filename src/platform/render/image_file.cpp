/*
 * Writes 8-bit RGBA pixels to a PNG file with stb_image_write, whose implementation is compiled
 * here; failures are logged and returned as false.
 */
#include "platform/render/image_file.h"

#include "platform/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool ImageFile::SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The encoder trusts the dimensions and reads width * height * 4 bytes, so 2x3 needs exactly
    // 24.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("ImageFile: pixel data does not match " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("ImageFile: cannot write " + path);
        return false;
    }
    return true;
}
