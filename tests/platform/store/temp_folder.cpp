#include "platform/store/temp_folder.h"

#include <random>
#include <string>
#include <system_error>

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // create_directory is false for a name already taken, so parallel test runs never share a folder.
    do {
        path_ = std::filesystem::temp_directory_path() / ("gr-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
