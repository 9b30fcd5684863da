#include "platform/render/program_cache.h"

#include <cstdio>
#include <system_error>

#include "platform/log.h"

namespace {

// "GRPB", then the layout's version: a file of another layout is ignored, never misread.
constexpr uint32_t kMagic = 0x42505247;
constexpr uint32_t kVersion = 1;
// Far above any real program; a damaged length field cannot ask for gigabytes.
constexpr uint32_t kMaxBytes = 64u << 20;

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

struct File {
    std::FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
};

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder, std::string driver)
    : folder_(std::move(folder)), driver_(std::move(driver)) {}

uint64_t ProgramCache::Key(std::string_view vertex, std::string_view fragment) const {
    uint64_t hash = Fnv1a(0xcbf29ce484222325ull, driver_);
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
    File file{std::fopen(EntryPath(vertex, fragment).c_str(), "rb")};
    if (!file.f) return std::nullopt;
    Header header;
    if (std::fread(&header, sizeof header, 1, file.f) != 1 || header.magic != kMagic || header.version != kVersion ||
        header.key != Key(vertex, fragment) || header.driverBytes != driver_.size() || header.dataBytes == 0 ||
        header.dataBytes > kMaxBytes)
        return std::nullopt;
    std::string driver(header.driverBytes, '\0');
    if (std::fread(driver.data(), 1, driver.size(), file.f) != driver.size() || driver != driver_) return std::nullopt;
    Binary binary{header.format, std::vector<uint8_t>(header.dataBytes)};
    if (std::fread(binary.data.data(), 1, binary.data.size(), file.f) != binary.data.size() ||
        std::fgetc(file.f) != EOF || Checksum(binary.data) != header.checksum)
        return std::nullopt;
    return binary;
}

void ProgramCache::Store(std::string_view vertex, std::string_view fragment, const Binary& binary) const {
    if (binary.data.empty() || binary.data.size() > kMaxBytes) return;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = EntryPath(vertex, fragment);
    // Written beside and renamed into place, so a reader never sees half an entry.
    std::filesystem::path partial = path;
    partial += ".partial";
    Header header;
    header.magic = kMagic;
    header.version = kVersion;
    header.key = Key(vertex, fragment);
    header.driverBytes = static_cast<uint32_t>(driver_.size());
    header.format = binary.format;
    header.dataBytes = static_cast<uint32_t>(binary.data.size());
    header.checksum = Checksum(binary.data);
    bool ok = false;
    {
        File file{std::fopen(partial.c_str(), "wb")};
        ok = file.f && std::fwrite(&header, sizeof header, 1, file.f) == 1 &&
             std::fwrite(driver_.data(), 1, driver_.size(), file.f) == driver_.size() &&
             std::fwrite(binary.data.data(), 1, binary.data.size(), file.f) == binary.data.size();
        if (file.f && std::fclose(file.f) != 0) ok = false;
        file.f = nullptr;
    }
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
