// tools/funnel-report on a small analytics file: counts per level, the fail rate, the rows the
// fails happened in; a torn line is skipped with its number, a missing file is an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace funnel_report_test {

struct Output {
    std::string text;
    int status = -1;
};

Output RunReport(const std::string& dataDir) {
    const std::filesystem::path tool = std::filesystem::path(GR_SOURCE_CONTENT).parent_path() / "tools" / "funnel-report";
    std::string command = "python3 '" + tool.string() + "' '" + dataDir + "' 2>&1";
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out.text += buffer;
    int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(FunnelReportTest, CountsEachLevelAndTheRowsWherePlayersFail) {
    Output out = RunReport(std::string(GR_FIXTURES) + "/funnel");
    ASSERT_EQ(out.status, 0) << out.text;
    // level, starts, completes, fails, fail rate, fails by row (most first)
    EXPECT_NE(out.text.find("    1       2          1      1        50%  row 2: 1\n"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("    2       4          1      3        75%  row 3: 2, row 1: 1\n"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("analytics.jsonl:8: not a JSON line"), std::string::npos) << out.text;
}

// The game rotates the journal into analytics.jsonl.1 to .3; the report counts them all.
TEST(FunnelReportTest, CountsTheRotatedFilesToo) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("funnel-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto write = [&](const std::string& name, const std::string& status) {
        std::ofstream(dir / name) << R"({"event":"progression","status":")" << status << R"(","progression":"0"})" << "\n";
    };
    write("analytics.jsonl.3", "start");
    write("analytics.jsonl.2", "start");
    write("analytics.jsonl.1", "fail");
    write("analytics.jsonl", "start");
    Output out = RunReport(dir.string());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(out.status, 0) << out.text;
    EXPECT_NE(out.text.find("    1       3          0      1        33%"), std::string::npos) << out.text;
}

TEST(FunnelReportTest, AFolderWithoutAnalyticsIsAnError) {
    Output out = RunReport(std::string(GR_FIXTURES) + "/funnel/none");
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.text.find("analytics.jsonl: no such file"), std::string::npos) << out.text;
}

}  // namespace funnel_report_test
