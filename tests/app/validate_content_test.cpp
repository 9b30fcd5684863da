// The validate-content tool's load check as an author runs it: exit 0 for a folder the game loads,
// exit 1 and one line naming the file for one it does not.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/temp_folder.h"

namespace validate_content_test {

const std::string kFixtures = GR_FIXTURES;

struct Run {
    const char* folder;
    int exitCode;
    const char* says;  // in the one line on stderr (or stdout when valid)
};

void PrintTo(const Run& r, std::ostream* out) { *out << r.folder; }

class ValidateContent : public ::testing::TestWithParam<Run> {};

const Run kRuns[] = {
    {GR_SOURCE_CONTENT, 0, "content is valid"},
    {GR_FIXTURES "/demo", 0, "content is valid"},  // its folders are links into content/
    {GR_FIXTURES "/content_errors/wrong_type", 1, "scenes/main.json: object 'World/Player'"},
    {GR_FIXTURES "/content_errors/broken_prefab", 1, "prefabs/broken.json"},
    {GR_FIXTURES "/no_such_folder", 1, "no_such_folder: the content folder does not exist"},
};

TEST_P(ValidateContent, ExitCodeAndOneLine) {
    TempFolder folder;
    const std::string out = (folder.Path() / "out").string();
    // Loading only: tools.flags has the validator play levels, on a short order of play.
    const std::string command = std::string("'") + GR_VALIDATOR_BINARY + "' --load-only '" + GetParam().folder + "' >" + out + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode) << text.str();
    EXPECT_NE(text.str().find(GetParam().says), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find('\n'), text.str().size() - 1) << text.str();
}

INSTANTIATE_TEST_SUITE_P(Folders, ValidateContent, ::testing::ValuesIn(kRuns));

}  // namespace validate_content_test
