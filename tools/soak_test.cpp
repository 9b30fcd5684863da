// Plays many levels in one process, as a long session would, and checks that memory and the number of
// scene objects stay flat: after a warm-up, resident memory may only wobble, the objects beside the
// built level (interface, runner, pools) do not grow, and each level builds the pieces its record lists.
//
//   soak-test [--levels N] [--content DIR]
//
// Default: 1000 levels on the shipped content, progress in a fresh save file under /tmp. Prints the
// resident memory and the object count at the start, after the warm-up and at the end; exit 0 when they stayed
// flat.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "balance/bot_session.h"
#include "platform/core/flag_reader.h"
#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "runner/player_level.h"
#include "ui/ui_types.h"

namespace {
// Resident memory in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const char kUsage[] =
    "usage: soak-test [--levels N] [--content DIR]\n"
    "  --levels N       how many levels to play, from 10 (default 1000)\n"
    "  --content DIR    the content folder (default: the source tree's content/)\n"
    "exit codes: 0 memory and objects stayed flat; 1 they grew, or a level built other pieces than its record\n"
    "lists; 2 a bad command line\n";

// Resident memory follows the biggest level met so far (the allocator keeps what it once needed), so the
// first half of the run is the warm-up; after it, more than this is growth.
constexpr long kSlackKiB = 8 * 1024;
// Arrived level-up orbs are kept for reuse: the pool grows to the most in flight at once, two gains' worth.
constexpr int kObjectSlack = 2 * PlayerLevel::kMaxOrbsPerGain;
}  // namespace

int main(int argc, char** argv) {
    FreezeGameTypes();
    int levels = 1000;
    std::string content = GR_SOURCE_CONTENT;
    const auto stop = FlagReader::ReadTool(argc, argv, "soak-test", kUsage, [&](FlagReader& flags) {
        const std::string& flag = flags.Flag();
        if (flag == "--levels") levels = static_cast<int>(flags.Whole(10, 1000000));
        else if (flag == "--content") content = flags.Text();
        else flags.Unknown();
    });
    if (stop) return *stop;
    char name[] = "/tmp/soak-test-XXXXXX";
    if (!mkdtemp(name)) return 1;
    Log::SetEcho(false);

    int wins = 0, badPieces = 0;
    std::vector<long> memory;
    std::vector<int> objects;  // beside the level, after each level
    const int warm = levels / 2;
    {
        SqliteStore store(std::filesystem::path(name) / "progress.db");
        BotSession session(content, store);
        for (int level = 0; level < levels; ++level) {
            wins += session.PlayLevel().won ? 1 : 0;
            session.WaitForTheNextRun();
            memory.push_back(ResidentKiB());
            objects.push_back(session.ObjectsBesideTheLevel());
            if (session.PiecesBuilt() != session.PiecesListed()) {
                if (badPieces++ == 0)
                    std::printf("soak-test: level %d has %d track pieces built, its record lists %d\n", level + 1,
                                session.PiecesBuilt(), session.PiecesListed());
            }
        }
    }
    std::filesystem::remove_all(name);

    const long memoryGrowth = *std::max_element(memory.begin() + warm, memory.end()) - memory[warm];
    const int objectGrowth = *std::max_element(objects.begin() + warm, objects.end()) - objects[warm];
    const bool flat = memoryGrowth <= kSlackKiB && objectGrowth <= kObjectSlack && badPieces == 0;
    std::printf("soak-test: %d levels (%d won); resident memory %ld KiB after the first level, %ld KiB after the warm-up "
                "(level %d), %ld KiB at the end, at most %ld KiB above the warm-up (allowed %ld); objects beside the "
                "level %d after the first level, %d after the warm-up, %d at the end, at most %d above the warm-up "
                "(allowed %d); %d levels with other track pieces than their record lists; %s\n",
                levels, wins, memory.front(), memory[warm], warm + 1, memory.back(), memoryGrowth, kSlackKiB,
                objects.front(), objects[warm], objects.back(), objectGrowth, kObjectSlack, badPieces,
                flat ? "flat" : "GROWING");
    return flat ? 0 : 1;
}
