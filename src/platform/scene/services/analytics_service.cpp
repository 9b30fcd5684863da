/*
 * Turns progression events into JSON lines and hands them to ReportFile, which passes them to the
 * journal and to the sink or file. Lines are built in the engine's kept reportLine buffer, so one
 * must be sent before the next is begun.
 */
#include "platform/scene/services/analytics_service.h"

#include "platform/scene/engine.h"
#include "platform/scene/services/event_line.h"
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

void AnalyticsService::NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                           std::string_view progression02) {
    // Wanted is also false without an engine, so Engine::Current() below is reached only when
    // there is one.
    if (!ReportFile::Wanted()) return;
    EventLine line(Engine::Current().kits().reportLine);
    line.Text("event", "progression").Text("progression", progression);
    if (!progression02.empty()) line.Text("progression02", progression02);
    // These keys sort after both progression keys, which keeps the line in key order.
    line.Text("service", "analytics").Text("status", StatusName(status)).Int("statusCode", static_cast<int>(status));
    ReportFile::Send("analytics", line.End());
}
