#include "app/command_line.h"

#include <cstdlib>
#include <filesystem>

namespace {
double ParseNumber(const std::string& flag, const std::string& text) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    throw UsageError(flag + " expects a number, got '" + text + "'");
}

long ParseWhole(const std::string& flag, const std::string& text, long min) {
    try {
        size_t used = 0;
        long v = std::stol(text, &used);
        if (used == text.size() && v >= min) return v;
    } catch (const std::exception&) {
    }
    throw UsageError(flag + " expects a whole number from " + std::to_string(min) + ", got '" + text + "'");
}
}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--editor") o.editor = true;
        else if (a == "--content") o.contentDir = value();
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--seed") o.seed = static_cast<unsigned>(ParseWhole(a, value(), 0));
        else if (a == "--dt") {
            o.dt = ParseNumber(a, value());
            if (!(o.dt > 0.0 && o.dt <= 1.0)) throw UsageError("--dt expects seconds between 0 and 1");
        } else if (a == "--frames") o.frames = ParseWhole(a, value(), 0);
        else if (a == "--size") {
            const std::string& v = value();
            size_t x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WxH, got '" + v + "'");
            int w = static_cast<int>(ParseWhole(a, v.substr(0, x), 1));
            int h = static_cast<int>(ParseWhole(a, v.substr(x + 1), 1));
            o.size = glm::ivec2(w, h);
        } else if (a == "--script") o.scriptFile = value();
        else if (a == "--dump") o.dumpFile = value();
        else throw UsageError("unknown flag '" + a + "'");
    }
    if (o.contentDir.empty()) o.contentDir = GR_SOURCE_CONTENT;
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "gate-runner").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "gate-runner").string();
    return "gate-runner-data";
}
