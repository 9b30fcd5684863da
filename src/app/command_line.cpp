/*
 * Builds the Options of a run in one pass over the arguments: it starts from the defaults and each
 * flag overwrites its field, so a repeated flag keeps its last value. A value out of range throws,
 * and the caller then gets no Options at all. The two folders are settled after the loop, once it
 * is known whether a flag named them.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/core/flag_reader.h"

namespace {
// Larger than any screen, small enough for every window and buffer size computed from it.
constexpr long kMaxScreenSide = 16384;
}  // namespace

// The limits and defaults are plain text here: a change to kMaxScreenSide or to the defaults in
// Options must be repeated by hand.
std::string UsageText() {
    return "usage: gate-runner [flags]\n"
           "  --headless       no window, no GPU, fixed time step\n"
           "  --content DIR    the content folder (default: the source tree's content/)\n"
           "  --data-dir DIR   where saved progress and reports go (default: $XDG_DATA_HOME/gate-runner)\n"
           "  --seed N         random seed, 0 to 4294967295 (default 1)\n"
           "  --dt S           seconds of a fixed frame, above 0 and at most 1 (default 1/60)\n"
           "  --frames N       stop after N frames (headless default 600; window: until closed)\n"
           "  --size WxH       screen size in pixels, each side 1 to 16384 (default: window 540x960, headless 1080x1920)\n"
           "  --script FILE    automation script: a JSON list of steps\n"
           "  --dump FILE      write the state as JSON after the last frame\n"
           "  --editor         run as inside the authoring tool\n"
           "  --help           print this and exit\n"
           "exit codes: 0 done; 1 content or saved progress could not be loaded or written; 2 bad command line or script\n";
}

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    FlagReader flags(args);
    while (flags.Next()) {
        const std::string& a = flags.Flag();
        // Only noted, and parsing goes on: a bad --dt after --help still throws.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--editor") o.editor = true;
        else if (a == "--content") o.contentDir = flags.Text();
        else if (a == "--data-dir") o.dataDir = flags.Text();
        else if (a == "--seed") o.seed = static_cast<unsigned>(flags.Whole(0, std::numeric_limits<unsigned>::max()));
        else if (a == "--dt") {
            o.dt = flags.Number();
            // Negated so that NaN, which fails both comparisons, is refused too; 0 is refused and
            // 1 passes.
            if (!(o.dt > 0.0 && o.dt <= 1.0)) throw UsageError("--dt expects seconds between 0 and 1");
        } else if (a == "--frames") o.frames = flags.Whole(0);
        else if (a == "--size") {
            const std::string v = flags.Text();
            // Split at the first 'x': 540x960 gives 540 and 960, while 540X960 has none and
            // throws.
            size_t x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WxH, got '" + v + "'");
            int w = static_cast<int>(FlagReader::ParseWhole(a, v.substr(0, x), 1, kMaxScreenSide));
            int h = static_cast<int>(FlagReader::ParseWhole(a, v.substr(x + 1), 1, kMaxScreenSide));
            o.size = glm::ivec2(w, h);
        } else if (a == "--script") o.scriptFile = flags.Text();
        else if (a == "--dump") o.dumpFile = flags.Text();
        else flags.Unknown();
    }
    if (o.contentDir.empty()) o.contentDir = GR_SOURCE_CONTENT;
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // A variable set to nothing counts as unset; joined as it is, it would give the relative path
    // gate-runner.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "gate-runner").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "gate-runner").string();
    // Relative, so the folder then depends on the directory the program is started in.
    return "gate-runner-data";
}
