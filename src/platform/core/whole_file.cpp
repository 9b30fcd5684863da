#include "platform/core/whole_file.h"

#include <cstdio>
#include <filesystem>

namespace {
bool Put(const std::string& path, const char* mode, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    // One write of the caller's bytes, with no buffer of the stream's own to allocate.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
}  // namespace

WholeFile::Status WholeFile::Read(const std::string& path, std::string& out, size_t maxBytes) {
    out.clear();
    // Looked at before opening: opening a pipe for reading waits for a writer.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return Status::Missing;
    if (!std::filesystem::is_regular_file(status)) return Status::NotRegular;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) return Status::TooBig;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Status::Missing;
    char buffer[16384];
    size_t n = 0;
    bool tooBig = false;
    // The file may grow after it was looked at; the limit holds for what is read.
    while (!tooBig && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        tooBig = n > maxBytes - out.size();
        if (!tooBig) out.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooBig) {
        out.clear();
        return Status::TooBig;
    }
    return failed ? Status::Failed : Status::Ok;
}

bool WholeFile::Write(const std::string& path, std::string_view bytes) { return Put(path, "wb", bytes); }

bool WholeFile::Append(const std::string& path, std::string_view bytes) { return Put(path, "ab", bytes); }
