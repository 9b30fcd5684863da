#pragma once
#include <string>

// Where the outside-service stand-ins report on the web (the desktop's report file): each line
// goes to the browser console and to a list in localStorage that keeps the latest kKept lines.
class WebReportLog {
public:
    static constexpr const char* kItem = "gate-runner/reports";
    static constexpr int kKept = 200;

    static void Append(const std::string& line);
};
