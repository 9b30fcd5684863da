// Checks a content folder exactly as the game does when it starts (every record, prefab and
// scene loaded, every rule and the game's audit, scene 0 built) and reports the first fault.
//   validate-content [DIR]     (default: the source tree's content/; --help for the flags)
#include <cstdio>
#include <string>

#include "app/game_session.h"
#include "platform/core/content_error.h"
#include "platform/core/flag_reader.h"
#include "platform/core/log.h"
#include "platform/store/memory_store.h"

namespace {
const char kUsage[] =
    "usage: validate-content [DIR]\n"
    "  DIR    the content folder (default: the source tree's content/)\n"
    "exit codes: 0 the content is valid; 1 its first fault (file, object path, field); 2 a bad command line\n";
}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    const auto stop = FlagReader::ReadTool(argc, argv, "validate-content", kUsage, [&](FlagReader& flags) {
        if (flags.Flag().rfind("-", 0) == 0 || !dir.empty()) flags.Unknown();
        dir = flags.Flag();
    });
    if (stop) return *stop;
    if (dir.empty()) dir = GR_SOURCE_CONTENT;
    Log::SetEcho(false);
    MemoryStore store;
    try {
        GameSession session(1, store);
        session.Load(dir);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%s: content is valid\n", dir.c_str());
    return 0;
}
