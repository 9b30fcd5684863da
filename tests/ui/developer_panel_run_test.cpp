// The game binary, headless on the shipped content, with and without --editor: a script asks the
// menu's developer panel for a test video, lets the popup show, presses its success control and
// reads the wallet in the dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/temp_folder.h"

namespace developer_panel_run_test {

using nlohmann::json;

const std::string kContent = GR_SOURCE_CONTENT;
const char* const kPanel = "Canvas/Menu/DevPanel#DeveloperPanel";
const char* const kPopup = "Canvas/Popups/RewardedVideo";

class DeveloperPanelRunTest : public ::testing::TestWithParam<bool> {
protected:
    // Runs the script below; the dumps are read into `shown` (popup up) and `end`.
    void RunScript(bool editor) {
        std::string script = Path("script.json");
        std::ofstream(script) << json::array({
            // Past the 3 s a rewarded video needs to be available, at 60 frames per second.
            {{"frame", 200}, {"do", "call"}, {"target", kPanel}, {"method", "TestRewardedVideo"}},
            {{"frame", 202}, {"do", "dump"}, {"file", Path("shown.json")}},
            {{"frame", 203}, {"do", "call"}, {"target", std::string(kPopup) + "#RewardedVideoPopup"}, {"method", "Success"}},
        });
        std::string command = std::string("'") + GR_GAME_BINARY + "' --headless --frames 240 --content '" + kContent +
                              "' --data-dir '" + Path("data") + "' --script '" + script + "' --dump '" + Path("end.json") +
                              "'" + (editor ? " --editor" : "") + " >/dev/null 2>'" + Path("stderr") + "'";
        int status = std::system(command.c_str());
        // Outside the authoring mode the panel's call is refused, which fails the run's script.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (editor ? 0 : 2)) << Read("stderr");
        if (!editor) {
            EXPECT_NE(Read("stderr").find("TestRewardedVideo works with --editor only"), std::string::npos) << Read("stderr");
        }
        shown = json::parse(Read("shown.json"));
        end = json::parse(Read("end.json"));
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static const json& Object(const json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        static const json none;
        ADD_FAILURE() << "no object " << path;
        return none;
    }
    static int Logged(const json& dump, const std::string& text) {
        int n = 0;
        for (const auto& line : dump["journal"]["log"]) n += line["text"] == text ? 1 : 0;
        return n;
    }

    TempFolder folder;
    json shown, end;
};

TEST_P(DeveloperPanelRunTest, TheTestVideoPaysFiftyCoinsOnlyInTheAuthoringMode) {
    const bool editor = GetParam();
    ASSERT_NO_FATAL_FAILURE(RunScript(editor));

    EXPECT_EQ(Object(end, "Canvas/Menu/DevPanel")["active"], editor);
    EXPECT_EQ(Object(shown, kPopup)["active"], editor);
    if (editor) {
        EXPECT_EQ(end["store"]["COINS"], 50);
        EXPECT_EQ(Logged(end, "ShowRewardedVideo"), 1);
        EXPECT_EQ(Logged(end, "TestingPopup with function"), 1);
        EXPECT_EQ(Logged(end, "DeveloperPanel: earn 50 coins"), 1);
    } else {
        EXPECT_EQ(end["store"].value("COINS", 0), 0);
        EXPECT_EQ(Logged(end, "ShowRewardedVideo"), 0);
    }
    EXPECT_EQ(Object(end, kPopup)["active"], false) << "closed and faded out";
    if (editor) {
        for (const auto& line : end["journal"]["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DeveloperPanelRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Editor" : "Device"; });

}  // namespace developer_panel_run_test
