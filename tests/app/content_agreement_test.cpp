// The game and the validator accept exactly the same content folders: every fixture folder, the
// shipped content and its mutants go through both programs, which must give the same verdict
// (exit 0 for both, or exit 1 for both with the same message naming the same file).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/content_mutants.h"
#include "platform/store/temp_folder.h"

namespace content_agreement_test {

namespace fs = std::filesystem;

struct Verdict {
    int code = -1;
    std::string message;  // the first line of stderr, without the program's name
};

Verdict RunProgram(const std::string& command, const fs::path& out, const std::string& prefix) {
    const int status = std::system((command + " >/dev/null 2>'" + out.string() + "'").c_str());
    Verdict v;
    v.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(out);
    std::getline(in, v.message);
    if (v.message.starts_with(prefix)) v.message.erase(0, prefix.size());
    return v;
}

// Both verdicts on one folder; the game plays one frame headless on a data folder of its own.
void ExpectAgreement(const fs::path& dir, const std::string& label, bool& accepted) {
    TempFolder scratch;
    const std::string quoted = "'" + dir.string() + "'";
    // The game starts on a level nobody can win, so the validator's play of the levels stays out.
    const Verdict validator =
        RunProgram(std::string("'") + GR_VALIDATOR_BINARY + "' --load-only " + quoted, scratch.Path() / "v", "");
    const Verdict game =
        RunProgram(std::string("'") + GR_GAME_BINARY + "' --headless --frames 1 --content " + quoted + " --data-dir '" +
                       scratch.Path().string() + "'",
                   scratch.Path() / "g", "gate-runner: ");
    EXPECT_TRUE(validator.code == 0 || validator.code == 1) << label << ": " << validator.message;
    EXPECT_EQ(game.code, validator.code) << label << "\n  validator: " << validator.message << "\n  game: " << game.message;
    if (validator.code != 0) {
        EXPECT_EQ(game.message, validator.message) << label;
    }
    accepted = validator.code == 0;
}

TEST(ContentAgreement, EveryFixtureFolderGetsTheSameVerdict) {
    std::vector<fs::path> folders = {GR_SOURCE_CONTENT};
    for (const auto& e : fs::recursive_directory_iterator(GR_FIXTURES))
        if (e.is_directory() && fs::exists(e.path() / "scenes.json")) folders.push_back(e.path());
    ASSERT_GT(folders.size(), 8u);
    for (const fs::path& dir : folders) {
        bool accepted = false;
        ExpectAgreement(dir, dir.string(), accepted);
    }
}

TEST(ContentAgreement, EveryMutantOfTheShippedContentGetsTheSameVerdict) {
    int accepted = 0, refused = 0;
    for (const auto& mutant : ContentMutants::Make(GR_SOURCE_CONTENT, 60, 28)) {
        TempFolder folder;
        const fs::path dir = folder.Path() / "content";
        ContentMutants::Write(GR_SOURCE_CONTENT, dir, mutant);
        bool ok = false;
        ExpectAgreement(dir, mutant.name, ok);
        ++(ok ? accepted : refused);
    }
    // The table holds both kinds, or it shows nothing.
    EXPECT_GT(accepted, 5);
    EXPECT_GT(refused, 15);
}

}  // namespace content_agreement_test
