#pragma once
#include <functional>
#include <string>

// An append-only file of JSON lines shared by the outside-service stand-ins on desktop. Where a
// sink is set (the web page, which has no files to keep), the lines go to it instead. The file
// is rotated: a line that would take it past kMaxBytes first moves it to "<path>.1" (the older
// ones to ".2" and ".3", the oldest dropped), so the reports never hold more than four files.
class ReportFile {
public:
    // Takes one line of JSON text, ending in a newline.
    using Sink = std::function<void(const std::string& line)>;

    static constexpr size_t kMaxBytes = 1u << 20;  // about 4800 level attempts
    static constexpr int kRotatedFiles = 3;

    // Both are kept by the running engine.
    static void SetPath(const std::string& path);
    static void SetSink(Sink sink);
    // Whether a line sent now would go anywhere (journal, sink or file): when not, callers write none.
    static bool Wanted();
    // Records `line` (an EventLine, "service" among its keys) in the journal's `channel` without
    // its service, then appends it.
    static void Send(const std::string& channel, const std::string& line);
    static void Append(const std::string& line);
};
