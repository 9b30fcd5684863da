// Program binaries cached between runs: an entry is only handed back for the same driver and
// sources and when it is whole; anything else reads as missing, so the program is rebuilt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/program_cache.h"
#include "platform/store/temp_folder.h"

namespace program_cache_test {

const char* const kDriver = "vendor\nrenderer\n3.0\n3.00";
const char* const kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
const char* const kFragment = "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";

// The bytes wrap at 256, so i = 37 gives 259, stored as 3. The 300 bytes take every byte value at
// least once, zero included, so a store that treated the data as text would be noticed.
ProgramCache::Binary SomeBinary() {
    ProgramCache::Binary binary;
    binary.format = 0x8741;
    for (int i = 0; i < 300; ++i) binary.data.push_back(static_cast<uint8_t>(i * 7));
    return binary;
}

// Reads in binary mode so that no byte is translated. A file that can't be opened gives an empty
// vector.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written out before a following Find reads them.
void WriteAll(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(ProgramCacheTest, HandsBackWhatItStoredIntoAFolderItCreates) {
    Log::SetEcho(false);
    TempFolder temp;
    // Neither folder of this path exists yet, so Find must cope with a missing folder and Store
    // has to create both levels.
    const ProgramCache cache(temp.Path() / "data" / "programs", kDriver);
    EXPECT_FALSE(cache.Find(kVertex, kFragment));
    cache.Store(kVertex, kFragment, SomeBinary());
    const auto found = cache.Find(kVertex, kFragment);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format, SomeBinary().format);
    EXPECT_EQ(found->data, SomeBinary().data);

    // Another start reads the same folder.
    EXPECT_TRUE(ProgramCache(temp.Path() / "data" / "programs", kDriver).Find(kVertex, kFragment));
    cache.Forget(kVertex, kFragment);
    EXPECT_FALSE(cache.Find(kVertex, kFragment));
}

TEST(ProgramCacheTest, AnotherDriverOrOtherSourcesFindNothing) {
    Log::SetEcho(false);
    TempFolder temp;
    ProgramCache(temp.Path(), kDriver).Store(kVertex, kFragment, SomeBinary());
    // Only one digit of the driver text differs, which must be enough to miss.
    EXPECT_FALSE(ProgramCache(temp.Path(), "vendor\nrenderer\n3.1\n3.00").Find(kVertex, kFragment));
    EXPECT_FALSE(ProgramCache(temp.Path(), kDriver).Find(kVertex, std::string(kFragment) + "\n"));
    // The same two sources with their roles swapped are another program, so the order of the
    // sources has to count in the lookup.
    EXPECT_FALSE(ProgramCache(temp.Path(), kDriver).Find(kFragment, kVertex));

    // An entry of one driver copied under another driver's name is still refused.
    const ProgramCache other(temp.Path(), "other driver");
    // The copy sits exactly where the other cache looks, so the file name alone would let it
    // through. Refusing it takes a check of the entry's content against the driver.
    std::filesystem::copy_file(ProgramCache(temp.Path(), kDriver).EntryPath(kVertex, kFragment),
                               other.EntryPath(kVertex, kFragment));
    EXPECT_FALSE(other.Find(kVertex, kFragment));
}

TEST(ProgramCacheTest, DamagedEntriesReadAsMissingAndAreReplaced) {
    Log::SetEcho(false);
    // Each function spoils the bytes of a valid entry in one way. The fixed offsets rely on the
    // entry's layout, with the data length at bytes 24 to 27 and the data at the end; if that
    // layout changes, they have to move with it, or a case would damage something other than what
    // its name says.
    const std::vector<std::pair<const char*, std::function<void(std::vector<char>&)>>> damages = {
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"header cut", [](std::vector<char>& b) { b.resize(10); }},
        {"data cut", [](std::vector<char>& b) { b.pop_back(); }},
        {"byte flipped in the data", [](std::vector<char>& b) { b[b.size() - 20] ^= 0x10; }},
        {"byte flipped in the header", [](std::vector<char>& b) { b[1] ^= 0x01; }},
        {"length too large", [](std::vector<char>& b) { b[26] = b[27] = static_cast<char>(0x7f); }},
        {"bytes after the end", [](std::vector<char>& b) { b.push_back('x'); }},
        {"zero length", [](std::vector<char>& b) { b[24] = b[25] = b[26] = b[27] = 0; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // A fresh folder for each kind of damage keeps an entry left by one case from being found
        // in the next.
        TempFolder temp;
        const ProgramCache cache(temp.Path(), kDriver);
        cache.Store(kVertex, kFragment, SomeBinary());
        const std::filesystem::path entry = cache.EntryPath(kVertex, kFragment);
        std::vector<char> bytes = ReadAll(entry);
        damage(bytes);
        WriteAll(entry, bytes);
        // The damage has to show as a plain miss: an exception here would fail the test too.
        EXPECT_FALSE(cache.Find(kVertex, kFragment));

        // The damaged file is still in place, so this Store has to write over it rather than take
        // the entry as already there.
        cache.Store(kVertex, kFragment, SomeBinary());
        const auto found = cache.Find(kVertex, kFragment);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->data, SomeBinary().data);
    }
}

TEST(ProgramCacheTest, AFolderThatCannotBeMadeLosesNothingButTheCache) {
    Log::SetEcho(false);
    TempFolder temp;
    // An ordinary file stands where the cache needs a folder, so creating the folder beneath it
    // fails.
    WriteAll(temp.Path() / "file", {'x'});
    const ProgramCache cache(temp.Path() / "file" / "programs", kDriver);
    // Store must return without throwing even though it can't write; the entry is then simply
    // missing.
    cache.Store(kVertex, kFragment, SomeBinary());
    EXPECT_FALSE(cache.Find(kVertex, kFragment));
    // The file in the way must not be deleted or overwritten to make room for the folder.
    EXPECT_EQ(ReadAll(temp.Path() / "file"), std::vector<char>{'x'});
}

}  // namespace program_cache_test
