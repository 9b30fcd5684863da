// Where the outside-service reports go: the desktop's file, or a sink that takes their place.
#include "platform/scene/services/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <iterator>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/scene/services/analytics_service.h"
#include "platform/store/temp_folder.h"

namespace {

class ReportFileTest : public EngineFixture {
protected:
    ReportFileTest() { ReportFile::SetPath((folder.Path() / "reports.jsonl").string()); }
    ~ReportFileTest() override {
        ReportFile::SetSink(nullptr);
        ReportFile::SetPath("");
    }

    std::string FileText() const {
        std::ifstream in(folder.Path() / "reports.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder;
};

}  // namespace

TEST_F(ReportFileTest, LinesGoToTheFileWhileNoSinkIsSet) {
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, "3");
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Complete, "3");
    EXPECT_EQ(FileText(),
              "{\"event\":\"progression\",\"progression\":\"3\",\"service\":\"analytics\",\"status\":\"start\",\"statusCode\":1}\n"
              "{\"event\":\"progression\",\"progression\":\"3\",\"service\":\"analytics\",\"status\":\"complete\",\"statusCode\":2}\n");
}

TEST_F(ReportFileTest, ASinkTakesTheLinesInsteadOfTheFileUntilItIsRemoved) {
    std::vector<nlohmann::json> taken;
    ReportFile::SetSink([&taken](const std::string& line) { taken.push_back(nlohmann::json::parse(line)); });
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Fail, "7");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["service"], "analytics");
    EXPECT_EQ(taken[0]["status"], "fail");
    EXPECT_EQ(FileText(), "");
    // The journal records the event whichever way the report went.
    EXPECT_EQ(engine.journal().Channel("analytics").size(), 1u);

    ReportFile::SetSink(nullptr);
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Fail, "8");
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_NE(FileText().find("\"progression\":\"8\""), std::string::npos);
}

// A journal that would pass its size moves aside; three old files are kept, so the reports of a
// player who never stops stay within four files.
TEST_F(ReportFileTest, AFullFileIsRotatedAndTheOldestDropped) {
    const std::filesystem::path path = folder.Path() / "reports.jsonl";
    size_t lines = 0;
    while (lines < 5 * ReportFile::kMaxBytes / 100) {
        AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, std::to_string(lines++));
    }
    size_t kept = 0;
    for (const std::string& name : {path.string(), path.string() + ".1", path.string() + ".2", path.string() + ".3"}) {
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_LE(std::filesystem::file_size(name), ReportFile::kMaxBytes) << name;
        std::ifstream in(name);
        for (std::string line; std::getline(in, line);) ++kept;
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".4"));
    EXPECT_LT(kept, lines) << "the oldest lines were dropped";
    // The newest line is the last of the current file; the files meet without a gap.
    EXPECT_NE(FileText().find("\"progression\":\"" + std::to_string(lines - 1) + "\""), std::string::npos);
    std::ifstream first(path.string() + ".1");
    std::string lastOfOlder, line;
    while (std::getline(first, line)) lastOfOlder = line;
    std::ifstream current(path);
    std::getline(current, line);
    EXPECT_EQ(std::stoul(nlohmann::json::parse(line)["progression"].get<std::string>()),
              std::stoul(nlohmann::json::parse(lastOfOlder)["progression"].get<std::string>()) + 1);
}
