// The folders of src/ form a one-way chain, written in the README's layout section: a file may
// include its own folder and the folders after it, never one before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Takes the folder order from README.md, then scans the sources for quoted includes whose folder
// stands earlier in that order than the including file's own. The first test ties the chain to the
// real folders, which matters because the scan ignores targets the chain does not name. The second
// scans the real tree, and the third tries the scan on a small tree it writes itself.
const fs::path kSourceRoot = fs::path(GR_SOURCE_CONTENT).parent_path();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The chain from the README line "    app -> ui -> ... -> platform".
std::vector<std::string> ChainFrom(const std::string& readme) {
    std::smatch line;
    // The line must be indented by at least one space, hold at least one arrow and end right after
    // the last name; trailing spaces or a capital letter make it no match. The result is then
    // empty, which the callers check for.
    if (!std::regex_search(readme, line, std::regex(R"(\n +(app( -> [a-z]+)+)\n)"))) return {};
    std::vector<std::string> chain;
    std::string rest = line[1];
    // For "app -> ui -> platform" the arrows are found at 3 and 9, so the names start at 0, 7 and
    // 13. The last name has no arrow after it; it runs to the end and sets `at` to npos, which
    // ends the loop.
    for (size_t at = 0; at != std::string::npos;) {
        size_t arrow = rest.find(" -> ", at);
        chain.push_back(rest.substr(at, arrow == std::string::npos ? arrow : arrow - at));
        at = arrow == std::string::npos ? arrow : arrow + 4;
    }
    return chain;
}

// "file:line includes folder/x.h" for every include that points up the chain.
std::vector<std::string> UpwardIncludes(const fs::path& src, const std::vector<std::string>& chain) {
    // The position in the chain, smaller meaning higher up; a folder that is not in it gets
    // chain.size().
    auto rank = [&](const std::string& folder) {
        return static_cast<size_t>(std::find(chain.begin(), chain.end(), folder) - chain.begin());
    };
    // Only white space may come before the #, so an include behind // does not count. The group
    // takes the first folder of the path, and a quoted name without a folder does not match.
    const std::regex include(R"(^\s*#\s*include\s+"([a-z_]+)/[^"]+")");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        // The first part of the path below src, so src/platform/core/engine.cpp counts as
        // "platform" however deep it lies.
        const std::string folder = fs::relative(entry.path(), src).begin()->string();
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string target = m[1];
            if (rank(target) == chain.size()) continue;  // not a source folder
            if (rank(target) < rank(folder))
                faults.push_back(fs::relative(entry.path(), src).string() + ":" + std::to_string(number) + " includes " +
                                 target);
        }
    }
    // Directory iteration has no fixed order; sorting makes the report the same on each run.
    std::sort(faults.begin(), faults.end());
    return faults;
}

TEST(LayeringTest, TheReadmeNamesEverySourceFolderOnceInItsChain) {
    std::vector<std::string> chain = ChainFrom(ReadFile(kSourceRoot / "README.md"));
    ASSERT_FALSE(chain.empty()) << "no 'app -> ... -> platform' line in README.md";
    EXPECT_EQ(chain.back(), "platform");
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "src"))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    std::vector<std::string> named = chain;
    std::sort(folders.begin(), folders.end());
    std::sort(named.begin(), named.end());
    // Both lists are sorted but keep duplicates, so a folder named twice fails just like one left
    // out.
    EXPECT_EQ(named, folders);
}

TEST(LayeringTest, NoSourceFileIncludesAFolderAboveItsOwn) {
    std::vector<std::string> chain = ChainFrom(ReadFile(kSourceRoot / "README.md"));
    ASSERT_FALSE(chain.empty());
    std::vector<std::string> faults = UpwardIncludes(kSourceRoot / "src", chain);
    std::string listed;
    for (const auto& f : faults) listed += f + "\n";
    EXPECT_TRUE(faults.empty()) << listed;
}

TEST(LayeringTest, AnUpwardIncludeIsReportedWithItsFileAndLine) {
    const fs::path src = fs::path(::testing::TempDir()) / "layering_fixture";
    // The path is the same on each run, so files left by an interrupted one must go first.
    fs::remove_all(src);
    for (const char* folder : {"app", "ui", "platform/core"}) fs::create_directories(src / folder);
    std::ofstream(src / "app" / "main.cpp") << "#include \"ui/screen.h\"\n#include \"platform/x.h\"\n";
    std::ofstream(src / "ui" / "screen.h") << "#pragma once\n#include <vector>\n#include \"ui/other.h\"\n";
    std::ofstream(src / "platform" / "core" / "engine.cpp")
        << "#include \"platform/core/engine.h\"\n"
        << "#include \"glm/glm.hpp\"\n"  // not a source folder
        << "  #include \"ui/screen.h\"\n";
    std::ofstream(src / "platform" / "log.h") << "// #include \"app/main.h\" is only a comment\n";
    std::vector<std::string> faults = UpwardIncludes(src, {"app", "ui", "platform"});
    fs::remove_all(src);
    // Just one fault remains: the includes down the chain, within the same folder, of glm and
    // behind // are all passed over.
    EXPECT_EQ(faults, std::vector<std::string>{"platform/core/engine.cpp:3 includes ui"});
}

}  // namespace
