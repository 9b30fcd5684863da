// Plays many levels in one process, as a long session would, and checks that memory and the number of
// scene objects stay flat: after a warm-up, resident memory may only wobble, and a level built again
// has no more objects than the first time it was built.
//
//   soak-test [--levels N] [--content DIR]
//
// Default: 1000 levels on the shipped content, progress in a fresh save file under /tmp. Prints the
// resident memory and the object count at the start and the end; exit 0 when both stayed flat.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "balance/bot_session.h"
#include "platform/log.h"
#include "platform/store/sqlite_store.h"

namespace {
// Resident memory in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Arg(int argc, char** argv, const std::string& name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return std::atoi(argv[i + 1]);
    return fallback;
}

// Memory the allocator keeps after a warm-up may still move a little; more than this is growth.
constexpr long kSlackKiB = 8 * 1024;
}  // namespace

int main(int argc, char** argv) {
    const int levels = std::max(Arg(argc, argv, "--levels", 1000), 10);
    std::string content = GR_SOURCE_CONTENT;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--content") content = argv[i + 1];
    char name[] = "/tmp/soak-test-XXXXXX";
    if (!mkdtemp(name)) return 1;
    Log::SetEcho(false);

    int wins = 0;
    std::vector<long> memory;
    // Objects after each level, and the most seen for the same catalogue entry before.
    std::map<const void*, int> firstSeen;
    int grown = 0, worstGrowth = 0, objectsAfterWarmUp = 0, objectsAtTheEnd = 0;
    const int warm = levels / 10;
    {
        SqliteStore store(std::filesystem::path(name) / "progress.db");
        BotSession session(content, store);
        for (int level = 0; level < levels; ++level) {
            wins += session.PlayLevel().won ? 1 : 0;
            memory.push_back(ResidentKiB());
            const int objects = session.ObjectCount();
            if (level == warm) objectsAfterWarmUp = objects;
            objectsAtTheEnd = objects;
            if (level < warm) continue;
            const auto [seen, first] = firstSeen.emplace(session.LevelBuilt(), objects);
            if (!first && objects > seen->second) {
                ++grown;
                worstGrowth = std::max(worstGrowth, objects - seen->second);
            }
        }
    }
    std::filesystem::remove_all(name);

    // The warm-up fills caches and pools; after it, the resident memory may only wobble.
    const long memoryGrowth = *std::max_element(memory.begin() + warm, memory.end()) - memory[warm];
    const bool flat = memoryGrowth <= kSlackKiB && grown == 0;
    std::printf("soak-test: %d levels (%d won); resident memory %ld KiB after the warm-up (level %d), %ld KiB at the "
                "end, most %ld KiB above the warm-up; objects %d after the warm-up, %d at the end, %d rebuilt levels "
                "with more objects than the first time (worst +%d); %s\n",
                levels, wins, memory[warm], warm + 1, memory.back(), memoryGrowth, objectsAfterWarmUp,
                objectsAtTheEnd, grown, worstGrowth, flat ? "flat" : "GROWING");
    return flat ? 0 : 1;
}
