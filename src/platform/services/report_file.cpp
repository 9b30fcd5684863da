#include "platform/services/report_file.h"

#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"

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
    std::ofstream out(kits.reportPath, std::ios::app);
    if (!out) {
        Log::Error("reports: cannot append to " + kits.reportPath);
        return;
    }
    out << line.dump() << "\n";
}
