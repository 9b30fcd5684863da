#pragma once
// Writes screenshots.
#include <cstdint>
#include <string>
#include <vector>

class ImageFile {
public:
    // `rgba` holds width x height x 4 bytes, rows top first. False (logged) on failure.
    static bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};
