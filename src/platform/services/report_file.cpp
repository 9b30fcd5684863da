#include "platform/services/report_file.h"

#include <fstream>

#include "platform/log.h"

std::string& ReportFile::Path() {
    static std::string path;
    return path;
}

void ReportFile::Append(const nlohmann::json& line) {
    if (Path().empty()) return;
    std::ofstream out(Path(), std::ios::app);
    if (!out) {
        Log::Error("reports: cannot append to " + Path());
        return;
    }
    out << line.dump() << "\n";
}
