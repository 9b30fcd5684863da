#pragma once
// Linked program binaries kept in a folder between runs, so that a start skips compiling and
// linking what it built before. An entry is keyed by the driver (vendor, renderer, versions) and
// both sources; an entry of another driver, a damaged or truncated file, or one the driver then
// refuses is never used: the program is built from source and the entry written anew. No GL
// here, so the file side is testable without a context.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProgramCache {
public:
    struct Binary {
        uint32_t format = 0;
        std::vector<uint8_t> data;
    };

    // WebGL hands out no program binaries, so the page leaves the cache's code out.
#ifdef __EMSCRIPTEN__
    static constexpr bool kSupported = false;
#else
    static constexpr bool kSupported = true;
#endif

    // `driver` names the driver exactly; entries of any other string are not found.
    ProgramCache(std::filesystem::path folder, std::string driver);

    std::optional<Binary> Find(std::string_view vertex, std::string_view fragment) const;
    // Creates the folder when missing; a failure to write is logged and otherwise ignored.
    void Store(std::string_view vertex, std::string_view fragment, const Binary& binary) const;
    // Drops the entry (the driver refused it), so the next start does not try it again.
    void Forget(std::string_view vertex, std::string_view fragment) const;

    std::filesystem::path EntryPath(std::string_view vertex, std::string_view fragment) const;

private:
    uint64_t Key(std::string_view vertex, std::string_view fragment) const;

    std::filesystem::path folder_;
    std::string driver_;
};
