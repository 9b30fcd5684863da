/*
 * Keeps each program binary in a file of its own and hands it back only when it passes every
 * check. Key hashes the driver string and both sources into the file name. Store writes a header,
 * the driver string and the data; Find verifies all three before it returns the data. The object
 * itself never changes after construction, so calls affect one another only through the folder.
 */
#include "platform/render/program_cache.h"

#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/whole_file.h"

namespace {

// "GRPB", then the layout's version: a file of another layout is ignored, never misread.
constexpr uint32_t kMagic = 0x42505247;
// Raise this whenever Header or the order of the parts after it changes, so that Find passes over
// older files.
constexpr uint32_t kVersion = 1;
// Far above any real program; a damaged length field cannot ask for gigabytes.
constexpr uint32_t kMaxBytes = 64u << 20;

// Takes the hash so far, so several strings can be chained into one. The unsigned cast keeps bytes
// above 127 from sign-extending into the upper bits.
uint64_t Fnv1a(uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

uint64_t Checksum(const std::vector<uint8_t>& data) {
    return Fnv1a(0xcbf29ce484222325ull, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// Goes to disk as raw memory, so its layout is the file format: 40 bytes, with reserved filling
// the gap that puts checksum at offset 32.
struct Header {
    uint32_t magic = 0;
    uint32_t version = 0;
    uint64_t key = 0;
    uint32_t driverBytes = 0;
    uint32_t format = 0;
    uint32_t dataBytes = 0;
    uint32_t reserved = 0;
    uint64_t checksum = 0;
};

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder, std::string driver)
    : folder_(std::move(folder)), driver_(std::move(driver)) {}

uint64_t ProgramCache::Key(std::string_view vertex, std::string_view fragment) const {
    uint64_t hash = Fnv1a(0xcbf29ce484222325ull, driver_);
    // The zero byte marks where one string ends, so "ab" + "c" and "a" + "bc" hash differently.
    // The length is given because a plain "\0" would make an empty view.
    hash = Fnv1a(hash, std::string_view("\0", 1));
    hash = Fnv1a(hash, vertex);
    hash = Fnv1a(hash, std::string_view("\0", 1));
    return Fnv1a(hash, fragment);
}

std::filesystem::path ProgramCache::EntryPath(std::string_view vertex, std::string_view fragment) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(Key(vertex, fragment)));
    return folder_ / name;
}

std::optional<ProgramCache::Binary> ProgramCache::Find(std::string_view vertex, std::string_view fragment) const {
    std::string bytes;
    if (WholeFile::Read(EntryPath(vertex, fragment).string(), bytes) != WholeFile::Status::Ok ||
        bytes.size() < sizeof(Header))
        return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The exact size test comes before the driver comparison and the copy below, which keeps both
    // inside the bytes read. With a 60-byte driver string and 1000 bytes of data the file must be
    // 1100 bytes long.
    if (header.magic != kMagic || header.version != kVersion || header.key != Key(vertex, fragment) ||
        header.driverBytes != driver_.size() || header.dataBytes == 0 || header.dataBytes > kMaxBytes ||
        bytes.size() != sizeof header + header.driverBytes + header.dataBytes ||
        bytes.compare(sizeof header, driver_.size(), driver_) != 0)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data()) + sizeof header + header.driverBytes;
    Binary binary{header.format, std::vector<uint8_t>(data, data + header.dataBytes)};
    if (Checksum(binary.data) != header.checksum) return std::nullopt;
    return binary;
}

void ProgramCache::Store(std::string_view vertex, std::string_view fragment, const Binary& binary) const {
    // The same limits as in Find: an entry it would reject is not written.
    if (binary.data.empty() || binary.data.size() > kMaxBytes) return;
    Header header;
    header.magic = kMagic;
    header.version = kVersion;
    header.key = Key(vertex, fragment);
    header.driverBytes = static_cast<uint32_t>(driver_.size());
    header.format = binary.format;
    header.dataBytes = static_cast<uint32_t>(binary.data.size());
    header.checksum = Checksum(binary.data);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += driver_;
    bytes.append(reinterpret_cast<const char*>(binary.data.data()), binary.data.size());

    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = EntryPath(vertex, fragment);
    // Written beside and renamed into place, so a reader never sees half an entry.
    std::filesystem::path partial = path;
    partial += ".partial";
    const bool ok = WholeFile::Write(partial.string(), bytes);
    if (ok) std::filesystem::rename(partial, path, error);
    if (!ok || error) {
        std::filesystem::remove(partial, error);
        Log::Error("program cache: cannot write " + path.string());
    }
}

void ProgramCache::Forget(std::string_view vertex, std::string_view fragment) const {
    std::error_code error;
    std::filesystem::remove(EntryPath(vertex, fragment), error);
}
