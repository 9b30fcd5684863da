#include "platform/services/report_file.h"

#include <fstream>

#include "platform/log.h"

std::string& ReportFile::Path() {
    static std::string path;
    return path;
}

ReportFile::Sink& ReportFile::SinkSlot() {
    static Sink sink;
    return sink;
}

void ReportFile::Append(const nlohmann::json& line) {
    if (SinkSlot()) {
        SinkSlot()(line);
        return;
    }
    if (Path().empty()) return;
    std::ofstream out(Path(), std::ios::app);
    if (!out) {
        Log::Error("reports: cannot append to " + Path());
        return;
    }
    out << line.dump() << "\n";
}
