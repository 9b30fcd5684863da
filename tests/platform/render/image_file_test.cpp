/*
 * Saves a small picture as a PNG and checks the file's signature, then checks that a pixel buffer
 * of the wrong size is refused with a logged error and no file.
 */
#include "platform/render/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

TEST(ImageFileTest, WritesAPngAndRefusesMismatchedPixels) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "gr_image_file_test.png";
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(ImageFile::SavePng(path.string(), 2, 2, pixels));
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file begins with a non-text byte followed by these three letters.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    std::filesystem::remove(path);

    Log::SetEcho(false);
    Log::ClearJournal();
    // 3 x 2 pixels of four bytes need 24 bytes, but the buffer holds 16.
    EXPECT_FALSE(ImageFile::SavePng(path.string(), 3, 2, pixels));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_FALSE(Log::Journal().empty());
    EXPECT_EQ(Log::Journal().back().level, LogLevel::Error);
    Log::SetEcho(true);
}

}  // namespace
