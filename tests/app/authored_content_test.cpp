// The files tools/author_content.py writes are generated, never edited by hand: the shipped
// content/ must be exactly what the tool writes today. The levels are a designer's files, which
// the tool must leave alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/store/temp_folder.h"

namespace authored_content_test {

namespace fs = std::filesystem;

// Binary mode leaves line endings untouched, so files are compared byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths are relative to root and use forward slashes, so sets taken from two roots can be
// compared. A folder that does not exist gives an empty set.
std::set<std::string> FilesUnder(const fs::path& root, const std::string& folder) {
    std::set<std::string> out;
    if (!fs::exists(root / folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file()) out.insert(fs::relative(entry.path(), root).generic_string());
    return out;
}

TEST(AuthoredContentTest, ContentIsWhatTheAuthorToolWrites) {
    const fs::path content = GR_SOURCE_CONTENT;
    const fs::path tool = content.parent_path() / "tools" / "author_content.py";
    TempFolder out;
    std::string command = "python3 '" + tool.string() + "' '" + out.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::set<std::string> generated = FilesUnder(out.Path(), ".");
    ASSERT_FALSE(generated.empty());
    for (const std::string& file : generated) {
        std::string relative = fs::path(file).lexically_normal().generic_string();
        EXPECT_TRUE(fs::exists(content / relative)) << relative << " is written by the author tool but missing from content/";
        EXPECT_TRUE(ReadAll(out.Path() / relative) == ReadAll(content / relative))
            << "content/" << relative << " differs from what tools/author_content.py writes: change the tool and run it";
        // Running the tool never overwrites a designer's level, palette or finish ladder.
        EXPECT_FALSE(relative.starts_with("records/") || relative.starts_with("prefabs/track/finish_steps_"))
            << relative << " is a designer's file, yet the author tool writes it";
    }
    // The track pieces beside the ladders are all the tool's: a piece dropped from the tool goes.
    for (const std::string& file : FilesUnder(content, "prefabs/track")) {
        if (file.starts_with("prefabs/track/finish_steps_")) continue;
        EXPECT_TRUE(fs::exists(out.Path() / file)) << "content/" << file << " is not written by the author tool";
    }
}

}  // namespace authored_content_test
