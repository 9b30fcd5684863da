#pragma once
// One content file of a fuzz input dropped into a content folder for the input's run: the
// file's path inside the folder on the first line, then its text. The folder's own file (or
// its absence) comes back when the input is done.
#include <filesystem>
#include <optional>
#include <string>

class DroppedFile {
public:
    // A path that is not plain (relative, inside the folder, a .json file of plain characters)
    // becomes `fallback`.
    DroppedFile(const std::filesystem::path& root, const std::string& input, const std::string& fallback);
    ~DroppedFile();
    DroppedFile(const DroppedFile&) = delete;
    DroppedFile& operator=(const DroppedFile&) = delete;

private:
    std::filesystem::path file_;
    std::optional<std::string> original_;
};
