/*
 * Turns each log call into a journal line and, while echo is on, a stderr line. The public calls
 * funnel into write(), which holds one mutex across the print and the append, so lines from two
 * threads come in the same order in both places. Reading, clearing and switching echo take the
 * same mutex; it is not recursive, so code that holds it must not log.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace {
std::vector<LogLine>& journal() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& echo() {
    static bool on = true;
    return on;
}
// The window opens while the game loads on another thread; both may log.
std::mutex& writing() {
    static std::mutex m;
    return m;
}
void write(LogLevel level, std::string text) {
    const std::lock_guard<std::mutex> lock(writing());
    if (echo()) std::fprintf(stderr, "[%s] %s\n", Log::LevelName(level), text.c_str());
    // Long sessions keep the latest lines only, so memory stays bounded.
    constexpr size_t kMaxLines = 4096;
    auto& lines = journal();
    // Drops the oldest quarter at once: 4096 lines become 3072, so a full journal shifts its lines
    // once per 1024 calls, not on each.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 4);
    lines.push_back({level, std::move(text)});
}
}  // namespace

void Log::Info(const std::string& text) { write(LogLevel::Info, text); }
void Log::Error(const std::string& text) { write(LogLevel::Error, text); }
void Log::Exception(const std::string& where, const std::exception& e) { Exception(where, std::string(e.what())); }
void Log::Exception(const std::string& where, const std::string& what) { write(LogLevel::Exception, where + ": " + what); }
std::vector<LogLine> Log::Journal() {
    const std::lock_guard<std::mutex> lock(writing());
    return journal();
}
void Log::ClearJournal() {
    const std::lock_guard<std::mutex> lock(writing());
    journal().clear();
}
void Log::SetEcho(bool on) {
    const std::lock_guard<std::mutex> lock(writing());
    echo() = on;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}
