// Checks a content folder exactly as the game does when it starts (every record, prefab and
// scene loaded, every rule and the game's audit, scene 0 built) and reports the first fault; then
// plays every level from start level 1 with the balancing bot's strategies, failing a level none
// of them wins and warning of one only a single strategy wins.
//   validate-content [--load-only] [DIR]     (default: the source tree's content/; --help for the flags)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "balance/level_balance.h"
#include "data/game_data.h"
#include "data/level_data.h"
#include "data/levels_data.h"
#include "platform/core/content_error.h"
#include "platform/core/flag_reader.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/store/memory_store.h"
#include "ui/ui_types.h"

namespace {
const char kUsage[] =
    "usage: validate-content [--load-only] [--explain] [DIR]\n"
    "  DIR          the content folder (default: the source tree's content/)\n"
    "  --load-only  only what the game checks when it starts: no level is played\n"
    "  --explain    after a fault, a second line saying what the faulty field holds\n"
    "exit codes: 0 the content is valid (a level only one strategy wins is warned of on stderr); 1 its\n"
    "first fault (file, object path, field) or a level no strategy wins from start level 1; 2 a bad command line\n";

const char kGameData[] = "records/game_data.json";  // the record the bot plays from, as the game does

struct PlayedLevel {
    std::string file;  // the level record, as fault messages spell a file
    std::string id;
};

// The levels of the order of play, as loaded by the game's own check; none to play in a folder
// without the game's records (a test's small scene).
std::vector<PlayedLevel> Load(const std::string& dir, bool play) {
    MemoryStore store;
    GameSession session(1, store);
    session.Load(dir);
    std::vector<PlayedLevel> levels;
    const std::filesystem::path root = session.content().root();
    if (!play || !std::filesystem::exists(root / kGameData)) return levels;
    const LevelsData& catalogue = session.content().Load<GameData>(kGameData)->LevelsData();
    for (size_t i = 0; i < catalogue.LevelsToPlay().size(); ++i) {
        const LevelData* level = catalogue.GetLevelData(static_cast<int>(i));
        levels.push_back({(root / level->assetPath).string(), level->Id});
    }
    return levels;
}

std::string Names(const std::vector<Strategy>& strategies) {
    std::string out;
    for (Strategy s : strategies) out += (out.empty() ? "" : ", ") + std::string(StrategyName(s));
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    FreezeGameTypes();
    std::string dir;
    bool play = true, explain = false;
    const auto stop = FlagReader::ReadTool(argc, argv, "validate-content", kUsage, [&](FlagReader& flags) {
        if (flags.Flag() == "--load-only") {
            play = false;
        } else if (flags.Flag() == "--explain") {
            explain = true;
        } else if (flags.Flag().rfind("-", 0) == 0 || !dir.empty()) {
            flags.Unknown();
        } else {
            dir = flags.Flag();
        }
    });
    if (stop) return *stop;
    if (dir.empty()) dir = GR_SOURCE_CONTENT;
    Log::SetEcho(false);
    std::vector<PlayedLevel> levels;
    try {
        levels = Load(dir, play);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        if (explain && !e.Doc().empty()) std::fprintf(stderr, "  the field: %s\n", e.Doc().c_str());
        return 1;
    }
    constexpr int kStart = 1;
    int unwinnable = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Two winners are enough to know the level is neither lost nor a single route.
        const LevelBalance balance = LevelBalance::Play(dir, static_cast<int>(i), kStart, 2);
        const std::string where = levels[i].file + ": level " + std::to_string(i + 1) + " (" + levels[i].id + ")";
        if (balance.winners.empty()) {
            std::fprintf(stderr, "%s: no strategy wins from start level %d (%s all lose)\n", where.c_str(), kStart,
                         Names(LevelBalance::Strategies()).c_str());
            ++unwinnable;
        } else if (balance.winners.size() == 1) {
            std::fprintf(stderr, "validate-content: warning: %s: only %s wins from start level %d\n", where.c_str(),
                         Names(balance.winners).c_str(), kStart);
        }
    }
    if (unwinnable > 0) return 1;
    if (levels.empty())
        std::printf("%s: content is valid (no level played)\n", dir.c_str());
    else
        std::printf("%s: content is valid; every level was won from start level %d\n", dir.c_str(), kStart);
    return 0;
}
