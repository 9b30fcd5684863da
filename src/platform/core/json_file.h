#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The one way content, recipes and scripts are read from disk. Every fault of the text
// (syntax, a number out of range, nesting too deep) is a located ContentError naming the
// file, the line and column, and the key path inside the document.
class JsonFile {
public:
    // Deeper documents are refused while reading, so nothing later recurses without bound.
    static constexpr int kMaxDepth = 64;
    // Characters of a value quoted in an error message.
    static constexpr size_t kQuoteLength = 48;
    // Bytes of one file: forty times the biggest shipped file, small enough to read at once.
    static constexpr size_t kMaxBytes = 4u << 20;

    // A file that cannot be opened throws an unlocated ContentError ("<path>: cannot be read"),
    // so whoever refers to it can add its own place. One that is not a regular file, or is
    // bigger than kMaxBytes, is refused with a located ContentError naming it.
    static nlohmann::json Read(const std::string& path);
    // The same, for a file nothing else refers to (a script, the sound recipes): every fault
    // is located and starts with what the file is ("script: <path>: cannot be read").
    static nlohmann::json Read(const std::string& path, const std::string& referrer);
    static nlohmann::json Parse(const std::string& text, const std::string& path);

    // A short rendering of a value for error messages: nested lists and objects are elided
    // and long text is cut.
    static std::string Quote(const nlohmann::json& value);
};
