/*
 * Saves the target's old bytes before overwriting it, so the destructor can write them back or
 * delete the file.
 */
#include "fuzz/dropped_file.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string SafePath(const std::string& path, const std::string& fallback) {
    // A leading slash would make the join drop root, and ".." could climb out; even "a..b.json"
    // gets the fallback.
    const bool plain = !path.empty() && path.size() < 120 && path.front() != '/' && path.find("..") == std::string::npos &&
                       path.ends_with(".json") &&
                       path.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-./") == std::string::npos;
    return plain ? path : fallback;
}
}  // namespace

DroppedFile::DroppedFile(const fs::path& root, const std::string& input, const std::string& fallback) {
    const size_t newline = input.find('\n');
    file_ = root / SafePath(input.substr(0, newline), fallback);
    // An existing empty file still sets original_, to an empty string, so it is restored rather
    // than removed.
    if (std::ifstream in(file_, std::ios::binary); in) {
        std::stringstream text;
        text << in.rdbuf();
        original_ = text.str();
    }
    fs::create_directories(file_.parent_path());
    // Without a newline the whole input is the path and the file is left empty.
    std::ofstream(file_, std::ios::binary) << (newline == std::string::npos ? "" : input.substr(newline + 1));
}

DroppedFile::~DroppedFile() {
    if (original_) std::ofstream(file_, std::ios::binary) << *original_;
    else fs::remove(file_);
}
