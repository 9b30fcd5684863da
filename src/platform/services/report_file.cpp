/*
 * Sends a JSON line to the engine's sink if one is set, otherwise to the file at its report path;
 * with neither, or without an engine, the line is dropped.
 */
#include "platform/services/report_file.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/whole_file.h"

void ReportFile::SetPath(const std::string& path) { Engine::Current().kits().reportPath = path; }

void ReportFile::SetSink(Sink sink) { Engine::Current().kits().reportSink = std::move(sink); }

void ReportFile::Append(const nlohmann::json& line) {
    if (!Engine::HasCurrent()) return;
    const KitState& kits = Engine::Current().kits();
    if (kits.reportSink) {
        kits.reportSink(line);
        return;
    }
    if (kits.reportPath.empty()) return;
    // A failed write is logged and not passed on, so reporting does not interrupt the caller.
    if (!WholeFile::Append(kits.reportPath, line.dump() + "\n")) Log::Error("reports: cannot append to " + kits.reportPath);
}
