#pragma once
// Whole files read and written through the C library's streams: the iostream library would
// add its locale machinery to the web bundle for the same job.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

class WholeFile {
public:
    // NotRegular: a folder, a pipe, a device (which could block or never end); TooBig: more
    // than the caller's limit.
    enum class Status { Ok, Missing, Failed, NotRegular, TooBig };

    // The file's bytes into `out`; Missing when it cannot be opened, Failed when reading broke
    // off. Only regular files are read, and none of more than `maxBytes`.
    static Status Read(const std::string& path, std::string& out, size_t maxBytes = std::numeric_limits<size_t>::max());
    // Replaces the file's content; false unless all of it was written.
    static bool Write(const std::string& path, std::string_view bytes);
    // Adds to the end of the file, creating it; false unless all of it was written.
    static bool Append(const std::string& path, std::string_view bytes);
};
