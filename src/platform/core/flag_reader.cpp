/*
 * Splits a command line into flags and their values with one index that moves only forward. Next
 * steps to a flag, and Text, or Whole and Number through it, steps once more to take the value, so
 * a handler that leaves a value unread meets it as the next flag. ReadTool drives this loop and
 * turns a UsageError into exit code 2.
 */
#include "platform/core/flag_reader.h"

#include <cctype>
#include <cstdio>

FlagReader::FlagReader(std::vector<std::string> args) : args_(std::move(args)) {}

// With argc 0 there is no program name to skip, and starting one further would put the range's
// begin past its end.
FlagReader::FlagReader(int argc, char** argv) : args_(argv + (argc > 0 ? 1 : 0), argv + argc) {}

bool FlagReader::Next() {
    if (started_) ++at_;
    started_ = true;
    return at_ < args_.size();
}

const std::string& FlagReader::Text() {
    if (at_ + 1 >= args_.size()) throw UsageError(Flag() + " needs a value");
    ++at_;
    return args_[at_];
}

long FlagReader::Whole(long min, long max) {
    // Copied first because Text moves at_, after which Flag would return the value.
    const std::string flag = Flag();
    return ParseWhole(flag, Text(), min, max);
}

double FlagReader::Number() {
    const std::string flag = Flag();
    const std::string& text = Text();
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    throw UsageError(flag + " expects a number, got '" + text + "'");
}

void FlagReader::Unknown() const {
    const std::string& a = Flag();
    if (a.rfind("-", 0) == 0) throw UsageError("unknown flag '" + a + "'");
    throw UsageError("unexpected argument '" + a + "'");
}

long FlagReader::ParseWhole(const std::string& flag, const std::string& text, long min, long max) {
    try {
        size_t used = 0;
        long v = std::stol(text, &used);
        // stol skips leading blanks, so " 5" would pass the length test without the isspace check;
        // "5x" fails that test, with used 1 of 2.
        if (used == text.size() && v >= min && v <= max && !text.empty() && !std::isspace(static_cast<unsigned char>(text[0]))) return v;
    } catch (const std::exception&) {
    }
    std::string range = max == std::numeric_limits<long>::max() ? "from " + std::to_string(min)
                                                                : "from " + std::to_string(min) + " to " + std::to_string(max);
    throw UsageError(flag + " expects a whole number " + range + ", got '" + text + "'");
}

std::optional<int> FlagReader::ReadTool(int argc, char** argv, const char* program, const char* usage,
                                        const std::function<void(FlagReader&)>& onFlag) {
    FlagReader flags(argc, argv);
    try {
        while (flags.Next()) {
            if (flags.Flag() == "--help" || flags.Flag() == "-h") {
                std::fputs(usage, stdout);
                return 0;
            }
            onFlag(flags);
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s\n%s", program, e.what(), usage);
        return 2;
    }
    return std::nullopt;
}
