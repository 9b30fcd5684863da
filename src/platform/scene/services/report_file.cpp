#include "platform/scene/services/report_file.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/whole_file.h"
#include "platform/scene/engine.h"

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
    const std::string text = line.dump() + "\n";
    namespace fs = std::filesystem;
    std::error_code error;
    const auto size = fs::file_size(kits.reportPath, error);
    if (!error && size + text.size() > kMaxBytes) {
        const std::string& path = kits.reportPath;
        fs::remove(path + "." + std::to_string(kRotatedFiles), error);
        for (int i = kRotatedFiles - 1; i >= 1; --i) fs::rename(path + "." + std::to_string(i), path + "." + std::to_string(i + 1), error);
        fs::rename(path, path + ".1", error);
        if (error) Log::Error("reports: cannot rotate " + path + ": " + error.message());
    }
    if (!WholeFile::Append(kits.reportPath, text)) Log::Error("reports: cannot append to " + kits.reportPath);
}
