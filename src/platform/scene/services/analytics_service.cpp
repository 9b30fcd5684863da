#include "platform/scene/services/analytics_service.h"

#include "platform/scene/engine.h"
#include "platform/scene/services/report_file.h"

void AnalyticsService::Initialize() {
    Engine::Current().kits().analyticsInitialized = true;
    Engine::Current().journal().Record("analytics", {{"event", "initialize"}});
}

bool AnalyticsService::IsInitialized() { return Engine::HasCurrent() && Engine::Current().kits().analyticsInitialized; }

void AnalyticsService::SetReportFile(const std::string& path) { ReportFile::SetPath(path); }

const char* AnalyticsService::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
        case ProgressionStatus::Undefined: break;
    }
    return "undefined";
}

void AnalyticsService::NewProgressionEvent(ProgressionStatus status, const std::string& progression,
                                           const std::string& progression02) {
    nlohmann::json event = {{"event", "progression"},
                            {"status", StatusName(status)},
                            {"statusCode", static_cast<int>(status)},
                            {"progression", progression}};
    if (!progression02.empty()) event["progression02"] = progression02;
    Engine::Current().journal().Record("analytics", event);
    event["service"] = "analytics";
    ReportFile::Append(event);
}
