/*
 * Delivers finished report lines to the journal while it records, and to either the sink or the
 * file. Callers ask Wanted first, build one line and pass it to Send. The path and the sink live
 * in the engine's kits, so setting them needs a current engine.
 */
#include "platform/scene/services/report_file.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/whole_file.h"
#include "platform/scene/engine.h"

void ReportFile::SetPath(const std::string& path) { Engine::Current().kits().reportPath = path; }

void ReportFile::SetSink(Sink sink) { Engine::Current().kits().reportSink = std::move(sink); }

bool ReportFile::Wanted() {
    if (!Engine::HasCurrent()) return false;
    Engine& engine = Engine::Current();
    return engine.journal().Recording() || engine.kits().reportSink || !engine.kits().reportPath.empty();
}

void ReportFile::Send(const std::string& channel, const std::string& line) {
    Journal& journal = Engine::Current().journal();
    if (journal.Recording()) {
        // parse throws on malformed text, so the line must already be complete JSON; its trailing
        // newline counts as whitespace.
        nlohmann::json entry = nlohmann::json::parse(line);
        entry.erase("service");
        journal.Record(channel, std::move(entry));
    }
    Append(line);
}

void ReportFile::Append(const std::string& line) {
    if (!Engine::HasCurrent()) return;
    const KitState& kits = Engine::Current().kits();
    if (kits.reportSink) {
        kits.reportSink(line);
        return;
    }
    if (kits.reportPath.empty()) return;
    namespace fs = std::filesystem;
    std::error_code error;
    const auto size = fs::file_size(kits.reportPath, error);
    if (!error && size + line.size() > kMaxBytes) {
        const std::string& path = kits.reportPath;
        fs::remove(path + "." + std::to_string(kRotatedFiles), error);
        // Runs from the highest number down, .2 to .3 and then .1 to .2, so no rename lands on a
        // file still to be moved. Each call overwrites error, so only the last rename below
        // decides whether a failure is logged.
        for (int i = kRotatedFiles - 1; i >= 1; --i) fs::rename(path + "." + std::to_string(i), path + "." + std::to_string(i + 1), error);
        fs::rename(path, path + ".1", error);
        if (error) Log::Error("reports: cannot rotate " + path + ": " + error.message());
    }
    if (!WholeFile::Append(kits.reportPath, line)) Log::Error("reports: cannot append to " + kits.reportPath);
}
