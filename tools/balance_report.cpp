// Plays every level of a content folder with the balancing bot, from several start levels and
// with several lane strategies, and prints one table per level (with the spread of final level
// and coins over the strategies) and a summary of the best routes.
//   balance-report [--content DIR] [--starts 1,7,25]
#include <cstdio>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "balance/level_balance.h"
#include "balance/playthrough_bot.h"
#include "balance/strategy_spread.h"
#include "data/game_data.h"
#include "data/level_select_data.h"
#include "data/levels_data.h"
#include "platform/core/content_error.h"
#include "platform/core/flag_reader.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"
#include "ui/ui_types.h"

namespace {

// Loads the content into an engine of its own just to read the play order. A position in the
// returned list is the level counter main hands the bot, so the order must stay as LevelsToPlay
// gives it. The ids are copied out because the content, engine and store end with this function.
std::vector<std::string> LevelIds(const std::string& dir) {
    RegisterGameTypes();
    MemoryStore store;
    Engine engine;
    engine.SetStore(&store);
    ContentDb content(dir, engine);
    std::vector<std::string> ids;
    if (const auto* levels = content.Load<LevelsData>("records/levels_data.json"))
        for (const LevelSelectData& entry : levels->LevelsToPlay()) ids.push_back(entry.Id());
    return ids;
}

// A run that neither won nor failed used up Run's maxFrames and prints as "stuck". Rows print from
// 1: a failRow of 2 gives "lost@3".
std::string Outcome(const RunResult& r) {
    if (r.won) return "won";
    if (r.failed) return "lost@" + std::to_string(r.failRow + 1);
    return "stuck";
}

// The multiplier of the finish step that won, "-" for a plain finish.
std::string Step(int step) {
    if (step <= 0) return "-";
    char buffer[16];  // formatted in a buffer: GCC 12 misreads a short literal plus a string as overlapping
    // The step is positive here, so at most ten digits, the x and the terminator need 12 of the 16
    // bytes.
    std::snprintf(buffer, sizeof buffer, "x%d", step);
    return buffer;
}

// "low-high (won low-high)", padded to one width.
std::string Range(int low, int high, int wonLow, int wonHigh) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%d (%d-%d)", low, high, wonLow, wonHigh);
    std::string text = buffer;
    // Pads without cutting: 12, 30, 0, 0 gives "12-30 (0-0)", 11 characters widened to 22, while a
    // text already longer keeps its length.
    text.resize(std::max<size_t>(text.size(), 22), ' ');
    return text;
}

// The winning run with the highest final level for one start and level. Until `any` is set, the
// run and strategy are mere defaults and must not be printed as a result.
struct Best {
    bool any = false;
    RunResult run;
    Strategy strategy = Strategy::Greedy;
};

const char kUsage[] =
    "usage: balance-report [--content DIR] [--starts N,N,...]\n"
    "  --content DIR    the content folder (default: the source tree's content/)\n"
    "  --starts LIST    the runner's start levels, whole numbers from 1, comma-separated (default 1,7,25)\n"
    "exit codes: 0 some strategy wins every level from every start (a level only one strategy wins is\n"
    "warned of on stderr); 1 a level no strategy wins, or content that does not load; 2 a bad command line\n";

}  // namespace

int main(int argc, char** argv) {
    FreezeGameTypes();
    std::string dir = GR_SOURCE_CONTENT;
    std::vector<int> starts = {1, 7, 25};
    const auto stop = FlagReader::ReadTool(argc, argv, "balance-report", kUsage, [&](FlagReader& flags) {
        const std::string& flag = flags.Flag();
        if (flag == "--content") {
            dir = flags.Text();
        } else if (flag == "--starts") {
            // The given list replaces the defaults, and a repeated flag replaces the earlier list.
            starts.clear();
            std::stringstream list(flags.Text());
            // "1,7," gives two items, as getline yields nothing after the last comma; an empty
            // text gives none, which the check below catches.
            for (std::string item; std::getline(list, item, ',');)
                starts.push_back(static_cast<int>(FlagReader::ParseWhole("--starts", item, 1, 1000000)));
            if (starts.empty()) throw UsageError("--starts expects at least one start level");
        } else {
            flags.Unknown();
        }
    });
    // A value here ends the program with that exit code before anything is played.
    if (stop) return *stop;
    // The bot's constructor does this too, but LevelIds loads content before the first bot exists.
    Log::SetEcho(false);
    std::vector<std::string> ids;
    try {
        ids = LevelIds(dir);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // Per start level, the best route of every level, for the summary.
    std::vector<std::vector<Best>> summary(starts.size(), std::vector<Best>(ids.size()));
    std::string unwinnable, oneWay;  // "level (start N)" lists: no strategy wins, a single one does
    for (size_t level = 0; level < ids.size(); ++level) {
        std::printf("%s (level %zu)\n", ids[level].c_str(), level + 1);
        std::printf("  start  greedy     cautious   left edge  centre     right edge | best: route       final  body  step  coins   time"
                    " | spread: final (of wins)        coins (of wins)\n");
        for (size_t s = 0; s < starts.size(); ++s) {
            // Play goes level by level while the summary is grouped by start, hence the swapped
            // indices. The vectors already have their full size, so the reference stays valid.
            Best& best = summary[s][level];
            std::printf("  %5d ", starts[s]);
            std::vector<RunResult> runs;
            int wins = 0;
            // Unlike LevelBalance::Play this does not stop early, since the spread needs losses as
            // well as wins: three starts and five strategies make fifteen runs a level.
            for (Strategy strategy : LevelBalance::Strategies()) {
                PlaythroughBot bot(dir, static_cast<int>(level), starts[s]);
                RunResult run = bot.Run(strategy);
                runs.push_back(run);
                wins += run.won ? 1 : 0;
                std::printf(" %-10s", Outcome(run).c_str());
                // Strictly greater, so a tie keeps the earlier strategy: greedy and centre both
                // ending at 40 leaves greedy. Coins and time play no part.
                if (run.won && (!best.any || run.finalLevel > best.run.finalLevel)) best = {true, run, strategy};
            }
            if (best.any)
                std::printf(" |       %-11s %5d  %4d  %4s  %5d  %5.1fs", StrategyName(best.strategy), best.run.finalLevel,
                            best.run.body + 1, Step(best.run.ladderStep).c_str(), best.run.coins, best.run.seconds);
            else
                std::printf(" |       no strategy wins                           ");
            const std::string where = " " + ids[level] + " (start " + std::to_string(starts[s]) + ")";
            if (wins == 0) unwinnable += where;
            // The first win always fills best, so with exactly one win best.strategy is that
            // winner.
            if (wins == 1) oneWay += where + ": " + StrategyName(best.strategy);
            const StrategySpread spread = StrategySpread::Of(runs);
            std::printf(" | %s  %s\n", Range(spread.lowFinal, spread.highFinal, spread.lowWonFinal, spread.highWonFinal).c_str(),
                        Range(spread.lowCoins, spread.highCoins, spread.lowWonCoins, spread.highWonCoins).c_str());
        }
        std::printf("\n");
    }

    // Reads back the stored best runs; nothing is played again.
    for (size_t s = 0; s < starts.size(); ++s) {
        std::printf("best routes from start level %d\n", starts[s]);
        std::printf("  level                 rows  route       final  body  step  coins   time\n");
        for (size_t level = 0; level < ids.size(); ++level) {
            const Best& best = summary[s][level];
            if (!best.any) {
                std::printf("  %-20s  no strategy wins\n", ids[level].c_str());
                continue;
            }
            std::printf("  %-20s  %4d  %-11s %5d  %4d  %4s  %5d  %5.1fs\n", ids[level].c_str(), best.run.rows,
                        StrategyName(best.strategy), best.run.finalLevel, best.run.body + 1,
                        Step(best.run.ladderStep).c_str(), best.run.coins, best.run.seconds);
        }
        std::printf("\n");
    }
    // The warning goes out before the exit code is chosen and does not affect it, so a level with
    // a single winning strategy still passes.
    if (!oneWay.empty()) std::fprintf(stderr, "balance-report: warning: a single strategy wins:%s\n", oneWay.c_str());
    if (unwinnable.empty()) return 0;
    std::fprintf(stderr, "balance-report: no strategy wins:%s\n", unwinnable.c_str());
    return 1;
}
