#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/usage_error.h"

// Walks a command line flag by flag; every value is read strictly, and every fault throws a
// UsageError naming the flag, the value and what was expected.
class FlagReader {
public:
    explicit FlagReader(std::vector<std::string> args);
    FlagReader(int argc, char** argv);  // argv[0], the program, is skipped

    // Moves to the next flag; false once every argument is read.
    bool Next();
    // The flag Next moved to.
    const std::string& Flag() const { return args_[at_]; }
    // The argument after the flag, as text; its absence is a fault.
    const std::string& Text();
    // The value as a whole number in [min, max].
    long Whole(long min, long max = std::numeric_limits<long>::max());
    // The value as a number.
    double Number();
    // Throws the fault of a flag nobody knows.
    [[noreturn]] void Unknown() const;

    // Reads a tool's command line, handing each flag but --help to `onFlag`. Gives the exit code when the
    // tool is not to run: 0 after --help (`usage` on stdout), 2 after a fault (the program, the fault and
    // `usage` on stderr); nothing otherwise.
    static std::optional<int> ReadTool(int argc, char** argv, const char* program, const char* usage,
                                       const std::function<void(FlagReader&)>& onFlag);

    // `text` as a whole number in [min, max]; a fault names `flag`.
    static long ParseWhole(const std::string& flag, const std::string& text, long min,
                           long max = std::numeric_limits<long>::max());

private:
    std::vector<std::string> args_;
    size_t at_ = 0;         // index of the current flag
    bool started_ = false;  // Next has run once
};
