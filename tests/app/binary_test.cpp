// The gate-runner binary, run headless as CI and automated play run it: exit codes, messages
// on stderr, scripts and byte-identical dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"

namespace binary_test {

using nlohmann::json;
namespace fs = std::filesystem;

// The tests below pass folders under this root as --content, such as app_script and
// app_broken_reference, so they do not depend on the shipped content. Runs without --content use
// the binary's default.
const std::string kFixtures = GR_FIXTURES;

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Reads the raw bytes, so two dumps can be compared exactly. A file that cannot be opened gives an
// empty string, not an error, so a caller that compares contents has to rule out empty text
// itself.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no empty line: "a\nb\n" gives two lines and empty text gives none. The
// tests that expect exactly one message on stderr count on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Each test gets its own temporary folder for scripts, dumps, save data and captured stderr, so
// tests cannot see each other's files.
class BinaryTest : public ::testing::Test {
protected:
    // Runs the binary with `args` (and a data folder of its own unless `env` or `args` name
    // one); keeps stderr.
    int Run(std::vector<std::string> args, const std::string& env = "") {
        // Any env text counts as naming the data folder, so a test that passes env for another
        // purpose would run on the user's default save location.
        bool hasDataDir = !env.empty();
        for (const auto& a : args) hasDataDir = hasDataDir || a == "--data-dir";
        if (!hasDataDir) {
            // The pair goes in front because some tests end their arguments with a flag that lacks
            // its value. Appended after "--frames", "--data-dir" would be read in the place of
            // that value and change the case.
            args.insert(args.begin(), {"--data-dir", (folder.Path() / ("data" + std::to_string(runs))).string()});
        }
        // env goes in unquoted, because the shell must see NAME=value before the command as an
        // assignment. The caller therefore quotes the value itself.
        std::string command = env + " " + Quote(GR_GAME_BINARY);
        for (const auto& a : args) command += " " + Quote(a);
        // The counter moves on only here, after the data folder has used it, so the first run owns
        // data0 and stderr0 and the second data1 and stderr1.
        fs::path err = folder.Path() / ("stderr" + std::to_string(runs++));
        command += " >/dev/null 2>" + Quote(err.string());
        int status = std::system(command.c_str());
        stderrText = ReadFile(err);
        // system() returns a wait status, not an exit code, so it has to be unpacked. The -1 for
        // an abnormal end matches no code that a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder.Path() / name) << text; }

    TempFolder folder;
    // Holds the last run only: the next Run overwrites it, so check it before running again.
    std::string stderrText;
    int runs = 0;
};

// No --dt is given, so the expected time rests on a default step of 1/60 second: 10 frames make
// about 0.16667. The tolerance allows for rounding in the summed steps.
TEST_F(BinaryTest, HeadlessRunOnTheShippedContentDumpsItsState) {
    ASSERT_EQ(Run({"--headless", "--frames", "10", "--dump", Path("out.json")}), 0) << stderrText;
    json dump = json::parse(ReadFile(Path("out.json")));
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_NEAR(dump["time"].get<double>(), 10.0 / 60.0, 1e-5);
    bool hasDataManager = false;  // the scene was built
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"]) hasDataManager = hasDataManager || c["type"] == "DataManager";
    EXPECT_TRUE(hasDataManager);
    // A single warning or error in the journal fails the test, even though the run itself exited
    // with 0.
    for (const auto& line : dump["journal"]["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
}

// The two runs differ only in the dump's name and in the data folder that Run picks for each. With
// a shared folder, the second could start from what the first had saved.
TEST_F(BinaryTest, SameArgumentsGiveTheSameBytes) {
    const std::vector<std::string> common = {"--headless", "--frames", "30", "--seed", "4", "--dt", "0.02"};
    std::vector<std::string> first = common, second = common;
    first.insert(first.end(), {"--dump", Path("a.json")});
    second.insert(second.end(), {"--dump", Path("b.json")});
    ASSERT_EQ(Run(first), 0) << stderrText;
    ASSERT_EQ(Run(second), 0) << stderrText;
    std::string a = ReadFile(Path("a.json"));
    // Without this check two missing dumps would compare as equal, since ReadFile gives empty text
    // for both.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, ReadFile(Path("b.json")));
}

// One command line that must be refused. The message is only a part of the expected line, so the
// wording around it may change freely.
struct BadRun {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of the struct's raw bytes.
void PrintTo(const BadRun& c, std::ostream* out) { *out << c.name; }

class UsageMistakes : public BinaryTest, public ::testing::WithParamInterface<BadRun> {};

// The numeric cases sit right at the limits: 16385 is one above the largest size, 2147483648 is
// one more than a 32-bit int holds, and 4294967296 is one more than an unsigned one holds. They
// must be refused, not wrapped into range.
const BadRun kBadRuns[] = {
    {"UnknownFlag", {"--headless", "--warp"}, "unknown flag '--warp'"},
    {"PlainWord", {"--headless", "level1"}, "unexpected argument 'level1'"},
    {"MissingValue", {"--headless", "--frames"}, "--frames needs a value"},
    {"NegativeFrames", {"--headless", "--frames", "-3"}, "--frames expects a whole number from 0"},
    {"FramesWithJunk", {"--headless", "--frames", "10x"}, "--frames expects a whole number"},
    {"SeedNotANumber", {"--headless", "--seed", "abc"}, "--seed expects a whole number"},
    {"DtNotANumber", {"--headless", "--dt", "soon"}, "--dt expects a number"},
    {"ZeroDt", {"--headless", "--dt", "0"}, "--dt expects seconds between 0 and 1"},
    {"HugeDt", {"--headless", "--dt", "5"}, "--dt expects seconds between 0 and 1"},
    {"SizeWithoutX", {"--headless", "--size", "1080"}, "--size expects WxH"},
    {"SizeZero", {"--headless", "--size", "0x100"}, "--size expects a whole number from 1"},
    {"SizeBeyondAnInt", {"--headless", "--size", "2147483648x100"}, "--size expects a whole number from 1 to 16384"},
    {"SizeTooTall", {"--headless", "--size", "100x16385"}, "--size expects a whole number from 1 to 16384"},
    {"SeedBeyondUnsigned", {"--headless", "--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295"},
    {"MissingScript", {"--headless", "--frames", "1", "--script", "/nonexistent/gr-script.json"}, "gr-script.json"},
    {"MalformedScript", {"--headless", "--frames", "1", "--script", "malformed.json"}, "script"},
    {"ScriptNotAList", {"--headless", "--frames", "1", "--script", "not_a_list.json"}, "script"},
    {"UnknownScriptStep", {"--headless", "--frames", "1", "--script", "bad_step.json"}, "script"},
};

TEST_P(UsageMistakes, ExitWithTwoAndOneLineOnStderr) {
    // All three scripts are written for each case, whether it uses them or not. This one breaks
    // off in the middle of an object, so it is not JSON at all; the other two parse but have the
    // wrong shape or an unknown action.
    Write("malformed.json", "[{\"frame\": 1, \"do\": \"keyDown\", ");
    Write("not_a_list.json", "{\"frame\": 1}");
    Write("bad_step.json", "[{\"frame\": 1, \"do\": \"teleport\"}]");
    std::vector<std::string> args = GetParam().args;
    // The table is built before any temporary folder exists, so it holds bare script names, which
    // are turned into full paths here. The absolute /nonexistent path is left alone, because that
    // file has to be missing.
    for (auto& a : args)
        if (a.size() > 5 && a.compare(a.size() - 5, 5, ".json") == 0 && a[0] != '/') a = Path(a);
    EXPECT_EQ(Run(args), 2);
    std::vector<std::string> lines = Lines(stderrText);
    // Exactly one line is allowed, so a usage text or a second error after the message would fail
    // here.
    ASSERT_EQ(lines.size(), 1u) << stderrText;
    EXPECT_NE(lines[0].find(GetParam().message), std::string::npos) << lines[0];
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UsageMistakes, ::testing::ValuesIn(kBadRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// Does not go through Run, which throws stdout away: the help text is expected there, so stdout is
// sent to a file.
TEST_F(BinaryTest, HelpPrintsEveryFlagAndExitsWithZero) {
    std::string out = Path("help.txt");
    std::string command = Quote(GR_GAME_BINARY) + " --help >" + Quote(out);
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string text = ReadFile(out);
    for (const char* flag : {"--headless", "--content", "--data-dir", "--seed", "--dt", "--frames", "--size", "--script",
                             "--dump", "--editor", "--help"})
        EXPECT_NE(text.find(flag), std::string::npos) << flag << " not in: " << text;
}

// A step that cannot be done lets the run go on to its last frame and its dump, then exits 2
// naming the script and the step (counted from 1).
struct FailedStep {
    const char* name;
    json step;
    const char* message;
};

void PrintTo(const FailedStep& c, std::ostream* out) { *out << c.name; }

class FailedSteps : public BinaryTest, public ::testing::WithParamInterface<FailedStep> {};

// The two dump cases fail at different moments: a path in a missing folder cannot be opened at
// all, while /dev/full opens normally and then refuses the written bytes. The second passes only
// if the result of writing is checked too.
const FailedStep kFailedSteps[] = {
    {"CallToAMissingObject",
     {{"frame", 2}, {"do", "call"}, {"target", "Nowhere#UiGroup"}, {"method", "SetAlpha"}, {"args", {0.5}}},
     "no such object"},
    {"DumpThatCannotBeWritten", {{"frame", 2}, {"do", "dump"}, {"file", "/nonexistent/dir/mid.json"}},
     "cannot write /nonexistent/dir/mid.json"},
    {"StepAfterTheLastFrame", {{"frame", 50}, {"do", "keyDown"}, {"key", "space"}}, "never ran: the run ended after frame 5"},
    {"DumpToAFullDisk", {{"frame", 2}, {"do", "dump"}, {"file", "/dev/full"}}, "cannot write /dev/full"},
};

// The failing step stands between two good ones, hence "step 2" in the message. In the case with
// frame 50 the list runs 1, 50, 3, and the last step must still take effect, so a late step may
// not hold up those listed after it.
TEST_P(FailedSteps, TheRunEndsThenExitsWithTwoNamingTheStep) {
    json script = json::array({{{"frame", 1}, {"do", "keyDown"}, {"key", "space"}}, GetParam().step,
                               {{"frame", 3}, {"do", "setInt"}, {"key", "COINS"}, {"value", 9}}});
    Write("steps.json", script.dump());
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--content", kFixtures + "/app_script", "--script", Path("steps.json"),
                   "--dump", Path("end.json")}),
              2);
    std::vector<std::string> lines = Lines(stderrText);
    ASSERT_FALSE(lines.empty());
    // Only the last line is checked, so other output may come before the failure message.
    const std::string& last = lines.back();
    EXPECT_NE(last.find(Path("steps.json") + ", step 2: "), std::string::npos) << stderrText;
    EXPECT_NE(last.find(GetParam().message), std::string::npos) << stderrText;
    json dump = json::parse(ReadFile(Path("end.json")));  // the steps after it still ran
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_EQ(dump["store"]["COINS"], 9);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSteps, ::testing::ValuesIn(kFailedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// The developer panel's calls on the shipped scene: refused without --editor, and with it an
// argument that is not a whole number is refused instead of cut to one.
TEST_F(BinaryTest, APanelCallThatCannotBeDoneAsWrittenFailsItsStep) {
    // The part before '#' is the path of the object in the scene, and the part after it is the
    // component's type.
    const std::string target = "Canvas/Menu/DevPanel#DeveloperPanel";
    Write("play.json", json::array({{{"frame", 2}, {"do", "call"}, {"target", target}, {"method", "PlayLevel"}, {"args", {2}}}}).dump());
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--script", Path("play.json")}), 2);
    EXPECT_NE(stderrText.find("step 1: call " + target + " PlayLevel failed: PlayLevel works with --editor only"), std::string::npos)
        << stderrText;
    // This run has --editor, so the call gets past the refusal tested above and 1.5 itself must be
    // the reason for the failure. Cutting it to 1 would start a level and exit with 0.
    Write("half.json", json::array({{{"frame", 2}, {"do", "call"}, {"target", target}, {"method", "PlayLevel"}, {"args", {1.5}}}}).dump());
    EXPECT_EQ(Run({"--headless", "--editor", "--frames", "3", "--script", Path("half.json")}), 2);
    EXPECT_NE(stderrText.find("argument 1: expected a whole number"), std::string::npos) << stderrText;
}

// A failed --dump at the end exits with 1, unlike a failed dump step inside a script, which exits
// with 2.
TEST_F(BinaryTest, ADumpThatCannotBeWrittenExitsWithOneAndSaysWhich) {
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--content", kFixtures + "/app_script", "--dump", "/dev/full"}), 1);
    EXPECT_NE(stderrText.find("dump: cannot write /dev/full"), std::string::npos) << stderrText;
}

// What can be told as the script is read stops it before the run, naming the file and the step.
class RefusedSteps : public BinaryTest, public ::testing::WithParamInterface<FailedStep> {};

// These steps are wrong in themselves, whatever happens in the run: method names, argument counts
// and types, key names and fields can be checked against known types. The empty argument list is
// spelled json::array() because a bare {} would not make a JSON array.
const FailedStep kRefusedSteps[] = {
    {"CallToAMissingMethod",
     {{"frame", 2}, {"do", "call"}, {"target", "Menu#UiGroup"}, {"method", "Teleport"}, {"args", json::array()}},
     "UiGroup has no method 'Teleport'"},
    {"CallWithWrongArguments",
     {{"frame", 2}, {"do", "call"}, {"target", "Menu#UiGroup"}, {"method", "SetAlpha"}, {"args", {"half"}}},
     "argument 1: expected a number"},
    {"CallWithAnExtraArgument",
     {{"frame", 2}, {"do", "call"}, {"target", "Menu#UiGroup"}, {"method", "SetAlpha"}, {"args", {0.5, 1}}},
     "takes 1 argument(s), given 2"},
    {"NegativeTime", {{"time", -1}, {"do", "keyDown"}, {"key", "space"}}, "field 'time': value -1 is outside 0"},
    {"KeyThatDoesNotExist", {{"frame", 2}, {"do", "keyDown"}, {"key", "spcae"}}, "no key is named 'spcae'"},
    {"FieldTheActionDoesNotUse", {{"frame", 2}, {"do", "keyDown"}, {"key", "space"}, {"file", "x.png"}},
     "field 'file': not used by keyDown"},
};

// The first step is valid, so the reported number must be 2. Both this refusal and a step failing
// during the run exit with 2; what tells them apart is the single line on stderr and the absent
// final dump.
TEST_P(RefusedSteps, TheScriptIsRefusedBeforeTheRun) {
    json script = json::array({{{"frame", 1}, {"do", "keyDown"}, {"key", "space"}}, GetParam().step});
    Write("steps.json", script.dump());
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--content", kFixtures + "/app_script", "--script", Path("steps.json"),
                   "--dump", Path("end.json")}),
              2);
    std::vector<std::string> lines = Lines(stderrText);
    ASSERT_EQ(lines.size(), 1u) << stderrText;
    EXPECT_NE(lines[0].find("script " + Path("steps.json") + ", step 2: "), std::string::npos) << stderrText;
    EXPECT_NE(lines[0].find(GetParam().message), std::string::npos) << stderrText;
    EXPECT_FALSE(fs::exists(Path("end.json"))) << "the run never started";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSteps, ::testing::ValuesIn(kRefusedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// The exit code is 1, not the 2 used for mistakes in arguments and scripts. The message has to
// lead an author all the way: scene file, object path, field and the record that is missing.
TEST_F(BinaryTest, BrokenReferenceInContentExitsWithOneAndSaysWhere) {
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--content", kFixtures + "/app_broken_reference"}), 1);
    for (const char* part : {"scenes/main.json", "Services/Data", "_gameData", "records/no_such_record.json"})
        EXPECT_NE(stderrText.find(part), std::string::npos) << part << " not in: " << stderrText;
}

TEST_F(BinaryTest, ScriptStepsDriveTheGame) {
    std::string mid = Path("mid.json");
    // The steps cover pointer, key, call, store and dump actions, with two steps sharing frame 3
    // and two sharing frame 4. The dump comes last, so it can show what the earlier steps left
    // behind.
    Write("play.json", json::array({
                           {{"frame", 2}, {"do", "pointerDown"}, {"x", 540}, {"y", 960}},
                           {{"frame", 3}, {"do", "pointerUp"}, {"x", 540}, {"y", 960}},
                           {{"frame", 3}, {"do", "keyDown"}, {"key", "space"}},
                           {{"frame", 4}, {"do", "keyUp"}, {"key", "space"}},
                           {{"frame", 4}, {"do", "call"}, {"target", "Menu#UiGroup"}, {"method", "SetAlpha"},
                            {"args", {0.25}}},
                           {{"frame", 5}, {"do", "setInt"}, {"key", "COINS"}, {"value", 7}},
                           {{"frame", 6}, {"do", "dump"}, {"file", mid}},
                       })
                           .dump());
    ASSERT_EQ(Run({"--headless", "--frames", "8", "--content", kFixtures + "/app_script", "--script", Path("play.json"),
                   "--dump", Path("end.json")}),
              0)
        << stderrText;
    json dump = json::parse(ReadFile(mid));
    EXPECT_EQ(dump["frame"], 5);  // the step runs before frame 6
    EXPECT_EQ(dump["store"]["COINS"], 7);
    // The fixture's scene holds a single object, which makes the fixed indexes below valid. Adding
    // an object to it would break them.
    ASSERT_EQ(dump["objects"].size(), 1u);
    const json& group = dump["objects"][0]["components"][0];
    EXPECT_EQ(group["type"], "UiGroup");
    // Exact comparison works because 0.25 has an exact binary form; a value such as 0.1 could come
    // back changed if it is kept as a float.
    EXPECT_EQ(group["alpha"], 0.25);
    for (const auto& line : dump["journal"]["log"]) EXPECT_EQ(line["level"], "info") << line.dump();
    EXPECT_EQ(json::parse(ReadFile(Path("end.json")))["frame"], 8);
}

// Passing env keeps Run from adding --data-dir, which would hide the default location this test is
// about.
TEST_F(BinaryTest, SaveFileGoesToTheUsersDataHomeByDefault) {
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--content", kFixtures + "/app_script"},
                  "XDG_DATA_HOME=" + Quote(Path("home"))),
              0)
        << stderrText;
    EXPECT_TRUE(fs::exists(folder.Path() / "home" / "gate-runner" / "progress.db"));
}

// The explicit --data-dir makes both processes use one folder. The second run has no script, so
// the 3 in its dump can only come from the save file.
TEST_F(BinaryTest, StoredValuesOutliveTheProcess) {
    Write("set.json", json::array({{{"frame", 1}, {"do", "setInt"}, {"key", "Level"}, {"value", 3}}}).dump());
    std::string data = Path("shared-data");
    const std::string content = kFixtures + "/app_script";
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--content", content, "--script", Path("set.json"), "--data-dir", data}), 0)
        << stderrText;
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--content", content, "--data-dir", data, "--dump", Path("after.json")}), 0)
        << stderrText;
    EXPECT_EQ(json::parse(ReadFile(Path("after.json")))["store"]["Level"], 3);
}

// A save key written by something else may be any bytes; the dump still comes out, the bytes spelled \xNN.
TEST_F(BinaryTest, SaveKeysThatAreNotUtf8AreDumpedEscaped) {
    const std::string data = Path("odd-data");
    {
        // The inner block closes the database before the game opens the same file.
        SqliteStore store(fs::path(data) / "progress.db");
        // Neither byte is valid UTF-8 here: 0xFF never occurs in it, and 0xC3 needs a continuation
        // byte, which '(' is not. The next key is valid though not ASCII, and must come out
        // unescaped.
        store.SetInt("bad\xff\xc3(key", 5);
        store.SetInt("ключ", 6);
    }
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--content", kFixtures + "/app_script", "--data-dir", data, "--dump",
                   Path("odd.json")}),
              0)
        << stderrText;
    const json store = json::parse(ReadFile(Path("odd.json")))["store"];
    EXPECT_EQ(store["bad\\xff\\xc3(key"], 5) << store.dump();
    EXPECT_EQ(store["ключ"], 6) << store.dump();
}

// A good save that cannot be opened for a reason around it: exit 1, and the save stays for the next start.
TEST_F(BinaryTest, SaveThatCannotBeOpenedStaysAndTheRunExitsWithOne) {
    const fs::path data = Path("blocked-data");
    // The temporary store is destroyed at the end of this statement, so the database is closed
    // before its bytes are read for the later comparison.
    SqliteStore(data / "progress.db").SetInt("COINS", 12);
    const std::string bytes = ReadFile(data / "progress.db");
    // A folder stands where SQLite keeps its write-ahead log, so opening fails although the
    // database file itself is intact.
    fs::create_directory(data / "progress.db-wal");
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--content", kFixtures + "/app_script", "--data-dir", data.string()}), 1);
    EXPECT_NE(stderrText.find("progress.db"), std::string::npos) << stderrText;
    // The obstacle has to go before the store is opened again below. The byte comparison comes
    // before that opening, so it sees only what the failed run left.
    fs::remove(data / "progress.db-wal");
    EXPECT_EQ(ReadFile(data / "progress.db"), bytes);
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(SqliteStore(data / "progress.db").GetInt("COINS"), 12);
}

}  // namespace binary_test
