// Checks a content folder exactly as the game does when it starts (every record, prefab and
// scene loaded, every rule and the game's audit, scene 0 built) and reports the first fault.
//   validate-content [DIR]     (default: the source tree's content/)
#include <cstdio>
#include <string>

#include "app/game_session.h"
#include "platform/content_error.h"
#include "platform/log.h"
#include "platform/store/memory_store.h"

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : GR_SOURCE_CONTENT;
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
