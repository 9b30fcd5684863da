#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Notices changes under a folder by comparing every file's modification time and size with
// the previous look: a new, removed, rewritten or resized file counts as a change.
class ContentWatcher {
public:
    explicit ContentWatcher(std::string root);

    // Whether anything changed since the previous call (or since construction).
    bool Changed();

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> Look() const;

    std::string root_;
    std::map<std::string, Stamp> seen_;  // relative path -> stamp at the previous look
};
