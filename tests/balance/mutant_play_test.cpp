// Content that validates always plays: each mutant of the shipped content that the game's check
// accepts is played by the balancing bot through its first level, and every run ends (won or
// lost) within a bound taken from the track's length and the runner's speed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/content_mutants.h"
#include "balance/playthrough_bot.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/store/temp_folder.h"
#include "ui/ui_types.h"

namespace mutant_play_test {

namespace fs = std::filesystem;

TEST(MutantPlay, EveryAcceptedMutantPlaysItsFirstLevelToAnEnd) {
    Log::SetEcho(false);
    RegisterGameTypes();
    int played = 0;
    for (const auto& mutant : ContentMutants::Make(GR_SOURCE_CONTENT, 200, 29)) {
        TempFolder folder;
        const fs::path dir = folder.Path() / "content";
        ContentMutants::Write(GR_SOURCE_CONTENT, dir, mutant);
        std::unique_ptr<PlaythroughBot> bot;
        try {
            bot = std::make_unique<PlaythroughBot>(dir.string(), 0, 1);
        } catch (const ContentError&) {
            continue;  // refused before play, as the game refuses it
        }
        const int bound = bot->FrameBound();
        const RunResult run = bot->Run(Strategy::Greedy, -1, false, bound);
        EXPECT_TRUE(run.won || run.failed) << mutant.name << ": no end within " << bound << " frames";
        ++played;
        Log::ClearJournal();
    }
    EXPECT_GT(played, 10) << "few mutants were played";
}

// The bot plays with the game data the scene names, not with whatever record holds the usual
// file name: here that name holds a material, and the game data lives in a file of its own.
TEST(MutantPlay, TheBotReadsTheGameDataTheSceneNames) {
    Log::SetEcho(false);
    RegisterGameTypes();
    TempFolder folder;
    const fs::path dir = folder.Path() / "content";
    fs::copy(GR_SOURCE_CONTENT, dir, fs::copy_options::recursive);
    fs::rename(dir / "records/game_data.json", dir / "records/main_game_data.json");
    fs::copy_file(dir / "materials/accent_yellow.json", dir / "records/game_data.json");
    const fs::path scene = dir / "scenes/main.json";
    std::string text{std::istreambuf_iterator<char>(std::ifstream(scene).rdbuf()), {}};
    const std::string from = "records/game_data.json";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "records/main_game_data.json");
    std::ofstream(scene) << text;

    PlaythroughBot bot(dir.string(), 0, 1);
    const int bound = bot.FrameBound();
    EXPECT_GT(bound, 0);
    const RunResult run = bot.Run(Strategy::Greedy, -1, false, bound);
    EXPECT_TRUE(run.won) << "failed at row " << run.failRow << ", or no end within " << bound << " frames";
}

}  // namespace mutant_play_test
