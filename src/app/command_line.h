#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/usage_error.h"

struct Options {
    bool headless = false;
    std::string contentDir;
    std::string dataDir;
    unsigned seed = 1;
    double dt = 1.0 / 60.0;
    long frames = -1;  // -1: until the window closes (headless: 600)
    std::optional<glm::ivec2> size;
    std::string scriptFile;
    std::string dumpFile;
    bool editor = false;
    bool help = false;  // print the flags and do nothing else
};

// Parses the command line; throws UsageError with a one-line message.
Options ParseCommandLine(const std::vector<std::string>& args);
// The flags, one a line, as --help prints them.
std::string UsageText();
// $XDG_DATA_HOME/gate-runner, else ~/.local/share/gate-runner.
std::string DefaultDataDir();
