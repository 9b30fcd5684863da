// The README's "How the engine works" names the files each step of adding something touches;
// a file moved or renamed must take the README with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace readme_engine_test {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(GR_SOURCE_CONTENT).parent_path();

// The text of the README section with this heading, up to the next one.
std::string Section(const std::string& heading) {
    std::ifstream in(kSourceRoot / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const size_t start = readme.find("\n## " + heading + "\n");
    if (start == std::string::npos) return {};
    const size_t end = readme.find("\n## ", start + 1);
    return readme.substr(start, end == std::string::npos ? end : end - start);
}

// Every `path` in backticks that starts at a top folder of the repository.
std::vector<std::string> NamedPaths(const std::string& text) {
    const std::regex quoted(R"(`((src|content|tests|tools|cmake|web)/[A-Za-z0-9_./-]*|CMakeLists\.txt)`)");
    std::vector<std::string> paths;
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) paths.push_back((*it)[1]);
    return paths;
}

TEST(ReadmeEngine, EveryFileTheStepsNameExists) {
    const std::string section = Section("How the engine works");
    ASSERT_FALSE(section.empty()) << "README.md has no section \"How the engine works\"";
    // Each step names at least one file it touches.
    for (const char* step : {"*a component*", "*a record type*", "*a screen*", "*a gate type*", "*a sound*", "*a platform*"}) {
        const size_t at = section.find(step);
        ASSERT_NE(at, std::string::npos) << "no step " << step;
        const size_t next = section.find("\n- *", at + 1);
        EXPECT_FALSE(NamedPaths(section.substr(at, next == std::string::npos ? next : next - at)).empty()) << step;
    }
    for (const std::string& path : NamedPaths(section))
        EXPECT_TRUE(fs::exists(kSourceRoot / path)) << "README names " << path << ", which does not exist";
}

}  // namespace readme_engine_test
