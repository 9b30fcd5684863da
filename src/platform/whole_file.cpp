/*
 * Moves whole files in binary mode, so bytes pass without newline translation. Each call opens and
 * closes its own stream.
 */
#include "platform/whole_file.h"

#include <cstdio>

namespace {
bool Put(const std::string& path, const char* mode, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so the file is closed even after a short write; it also flushes buffered
    // bytes, so a write error may surface only here.
    return std::fclose(file) == 0 && written;
}
}  // namespace

WholeFile::Status WholeFile::Read(const std::string& path, std::string& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Status::Missing;
    char buffer[16384];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
    // fread returns 0 at the end and on error alike, so the stream is asked before it is closed.
    // On failure `out` keeps the bytes read so far.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? Status::Failed : Status::Ok;
}

bool WholeFile::Write(const std::string& path, std::string_view bytes) { return Put(path, "wb", bytes); }

bool WholeFile::Append(const std::string& path, std::string_view bytes) { return Put(path, "ab", bytes); }
