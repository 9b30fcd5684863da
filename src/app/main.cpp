/*
 * Parses the arguments before anything else starts, so a usage error ends with 2 and --help with 0
 * before any run begins.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    try {
        options = ParseCommandLine(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "gate-runner: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return RunApp(options);
}
