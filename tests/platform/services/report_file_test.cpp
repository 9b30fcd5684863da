// Where the outside-service reports go: the desktop's file, or a sink that takes their place.
#include "platform/services/report_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/engine_fixture.h"
#include "platform/services/analytics_service.h"
#include "platform/store/temp_folder.h"

namespace {

// Each test starts with reports going to a file in its own temporary folder and ends with the path
// and the sink cleared, so no test inherits another's destination.
class ReportFileTest : public EngineFixture {
protected:
    // The folder member is already built when this body runs, so its path can be used here.
    ReportFileTest() { ReportFile::SetPath((folder.Path() / "reports.jsonl").string()); }
    ~ReportFileTest() override {
        // Clearing the sink here also covers a test that stops early at a failed ASSERT while its
        // sink still refers to a local variable.
        ReportFile::SetSink(nullptr);
        ReportFile::SetPath("");
    }

    // A file that was never created reads as empty text, because the stream fails to open and the
    // iterators meet at once.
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
    // nlohmann::json writes object keys in alphabetical order, so the exact text does not depend
    // on the order in which the service sets them.
    EXPECT_EQ(FileText(),
              "{\"event\":\"progression\",\"progression\":\"3\",\"service\":\"analytics\",\"status\":\"start\",\"statusCode\":1}\n"
              "{\"event\":\"progression\",\"progression\":\"3\",\"service\":\"analytics\",\"status\":\"complete\",\"statusCode\":2}\n");
}

TEST_F(ReportFileTest, ASinkTakesTheLinesInsteadOfTheFileUntilItIsRemoved) {
    std::vector<nlohmann::json> taken;
    // The lambda holds a reference to taken, so the sink must be removed before taken goes out of
    // scope.
    ReportFile::SetSink([&taken](const nlohmann::json& line) { taken.push_back(line); });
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
