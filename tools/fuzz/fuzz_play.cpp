// Fuzz target: content that validates always plays. One content file of any shape dropped into
// a copy of the shipped content; when the game's check accepts the folder, the balancing bot
// plays the first level to its end, which must come (won or lost) within the bound the bot takes
// from the track's length and the runner's speed. Input: the file's path inside the folder on
// the first line, then its text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "balance/playthrough_bot.h"
#include "fuzz/content_copy.h"
#include "fuzz/dropped_file.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentCopy folder(GR_SOURCE_CONTENT);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const DroppedFile dropped(folder.root(), input, "records/gameplay_data.json");
    try {
        PlaythroughBot bot(folder.root().string(), 0, 1);
        const int bound = bot.FrameBound();
        const RunResult run = bot.Run(Strategy::Greedy, -1, false, bound);
        if (!run.won && !run.failed) {
            std::fprintf(stderr, "fuzz-play: accepted content whose run did not end within %d frames\n", bound);
            std::abort();
        }
    } catch (const ContentError&) {
        // Refused before play, as the game refuses it.
    }
    Log::ClearJournal();
    return 0;
}
