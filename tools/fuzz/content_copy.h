#pragma once
// A private copy of a content folder for one fuzzer process (the source's files may be links
// into content/, which must stay untouched), removed when the fuzzer exits; the game's types
// registered and the log kept quiet.
#include <filesystem>

#include "platform/store/temp_folder.h"

class ContentCopy {
public:
    explicit ContentCopy(const std::filesystem::path& source);

    const std::filesystem::path& root() const { return root_; }

private:
    TempFolder temp_;
    std::filesystem::path root_;
};
