#pragma once
// The engine log. Every line is also kept in memory (the journal) so that tests
// and state dumps can read what happened.
#include <exception>
#include <string>
#include <vector>

enum class LogLevel { Info, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Error(const std::string& text);
    // An error caught by a guard; `where` names the object, component and callback.
    static void Exception(const std::string& where, const std::exception& e);
    static void Exception(const std::string& where, const std::string& what);

    // A copy, taken under the lock: another thread may be logging meanwhile.
    static std::vector<LogLine> Journal();
    static void ClearJournal();
    // Echo lines to stderr (on by default; tests turn it off to keep output short).
    static void SetEcho(bool echo);

    static const char* LevelName(LogLevel level);
};
