#pragma once
#include <string>
#include <string_view>

// The analytics SDK: progression events go to the engine journal ("analytics") and, where a
// report file is set (desktop), are appended to it as one JSON line each.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class AnalyticsService {
public:
    static void Initialize();
    static bool IsInitialized();
    // progression02, when not empty, names the place inside progression (kept as "progression02").
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                    std::string_view progression02 = {});

    // Where events are appended (empty: journal only).
    static void SetReportFile(const std::string& path);
    static const char* StatusName(ProgressionStatus status);
};
