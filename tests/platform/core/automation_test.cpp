// Automation scripts: parsing, when each step runs, what it does; and the state dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/automation/state_dumper.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/holder_component.h"
#include "platform/core/hook_component.h"
#include "platform/scene/content/scene_dump_context.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"

namespace automation_test {

using nlohmann::json;

class AutomationTest : public EngineFixture {
protected:
    // Runs `frames` frames of `script`, calling `each` inside every Update.
    void Play(const json& steps, int frames) {
        ScriptRunner runner(Script::Parse(steps));
        // Steps run before the engine's frame, so the count noted here is that of the frames
        // already finished: a dump in frame 4 is recorded as "@3".
        runner.onDump = [this](const std::string& file) { dumps.push_back(file + "@" + std::to_string(Time::frameCount())); };
        // The parameter `frames` hides the member of the same name; here it is the number of
        // frames to run.
        for (int i = 0; i < frames; ++i) {
            // Must come before engine.Frame, so that the input a step sets is seen by the Updates
            // of that same frame.
            runner.BeforeFrame(engine);
            engine.Frame(0.02);
        }
        // Fails when a step is still waiting, so a caller has to pass enough frames to reach the
        // last step of its script.
        EXPECT_TRUE(runner.Done());
    }
    // Records what the input looks like during each frame's Update.
    void WatchInput(const std::function<std::string()>& describe) {
        // The watcher is an ordinary scene object, so WatchInput has to be called before Play. The
        // lambda takes `describe` by value because it runs long after this function has returned
        // and the reference has ended.
        auto* watcher = GameObject::Create("watcher")->AddComponent<HookComponent>();
        watcher->update = [this, describe](HookComponent&) {
            std::string seen = describe();
            // Idle frames leave no entry, so the expected lists name just the frames where
            // something happens. Inside Update the count already includes the running frame and
            // matches the "frame" numbers of the script.
            if (!seen.empty()) frames.push_back(std::to_string(Time::frameCount()) + ":" + seen);
        };
    }

    // One entry per dump step, in the order they ran, as "file@finished frames".
    std::vector<std::string> dumps;
    // One entry per frame with visible input, as "frame:description".
    std::vector<std::string> frames;
};

// `text` is the script as JSON and `message` a part that the error must contain, not the whole of
// it, so a row can stop before details such as the upper limit of a range.
struct BadScript {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << c.name; }

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

// Steps are counted from 1 in the messages, so the bare 3 in the second row is step 2. No scene
// exists in these tests: the rows that call World#TestHolder must be refused from the registered
// type alone, by its method names and argument types.
const BadScript kBadScripts[] = {
    {"NotAList", R"({"frame": 1})", "expected a JSON list"},
    {"StepNotAnObject", R"([{"frame": 1, "do": "keyDown", "key": "a"}, 3])", "t.json, step 2: expected an object"},
    {"NoWhen", R"([{"do": "keyDown", "key": "a"}])", "step 1: needs exactly one of"},
    {"BothWhens", R"([{"frame": 1, "time": 0.5, "do": "keyDown", "key": "a"}])", "step 1: needs exactly one of"},
    {"FrameZero", R"([{"frame": 0, "do": "keyDown", "key": "a"}])", "step 1: field 'frame': value 0 is outside 1"},
    {"FractionalFrame", R"([{"frame": 1.5, "do": "keyDown", "key": "a"}])", "step 1: field 'frame': expected an integer"},
    {"UnknownAction", R"([{"frame": 1, "do": "jump"}])", "step 1: field 'do': unknown value 'jump'"},
    {"PointerWithoutY", R"([{"frame": 1, "do": "pointerDown", "x": 3}])", "step 1: field 'y': required for pointerDown"},
    {"KeyNotAString", R"([{"frame": 1, "do": "keyUp", "key": 4}])", "step 1: field 'key': expected a string"},
    {"SetIntNotInteger", R"([{"frame": 1, "do": "setInt", "key": "COINS", "value": 1.5}])", "step 1: field 'value': expected an integer"},
    {"CallArgsNotAList", R"([{"frame": 1, "do": "call", "target": "a#B", "method": "M", "args": 3}])", "step 1: field 'args': expected a list"},
    {"DumpWithoutFile", R"([{"frame": 1, "do": "dump"}])", "step 1: field 'file': required for dump"},
    {"MisspelledKey", R"([{"frame": 1, "do": "keyDown", "key": "a", "kee": "b"}])", "step 1: field 'kee': unknown field"},
    {"NegativeTime", R"([{"time": -1, "do": "keyDown", "key": "a"}])", "step 1: field 'time': value -1 is outside 0"},
    {"FieldTheActionDoesNotUse", R"([{"frame": 1, "do": "pointerDown", "x": 1, "y": 2, "file": "a.png"}])",
     "step 1: field 'file': not used by pointerDown"},
    {"CallToAFile", R"([{"frame": 1, "do": "call", "target": "prefabs/x.json#TestHolder", "method": "Add", "args": [1]}])",
     "step 1: field 'target': a call goes to an object of the scene"},
    {"CallToAMethodTheTypeLacks", R"([{"frame": 1, "do": "call", "target": "World#TestHolder", "method": "Explode"}])",
     "step 1: field 'method': TestHolder has no method 'Explode'"},
    {"CallWithAnExtraArgument", R"([{"frame": 1, "do": "call", "target": "World#TestHolder", "method": "Add", "args": [1, 2]}])",
     "step 1: field 'args': takes 1 argument(s), given 2"},
    {"CallWithAFractionForAWholeNumber", R"([{"frame": 1, "do": "call", "target": "World#TestHolder", "method": "Add", "args": [1.5]}])",
     "step 1: field 'args': argument 1: expected a whole number"},
    {"KeyThatDoesNotExist", R"([{"frame": 1, "do": "keyDown", "key": "spacebar"}])", "step 1: field 'key': no key is named 'spacebar'"},
};

TEST_P(ScriptErrors, NameTheStepAndTheProblem) {
    try {
        // The second argument is the name that messages put before the step. An exception of the
        // JSON library is not a std::runtime_error, so one that slipped through would miss the
        // catch and fail the test.
        Script::Parse(json::parse(GetParam().text), "t.json");
        FAIL() << "parsed";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
        // The message has to stay on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptErrors, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomationTest, PointerStepsRunAtTheStartOfTheirFrame) {
    WatchInput([] {
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "down ";
        if (Input::GetMouseButton(0)) s += "held ";
        if (Input::GetMouseButtonUp(0)) s += "up ";
        // The position is added only when a button has something to report, which keeps frames
        // without a press empty and out of the list.
        if (!s.empty()) s += std::to_string(int(Input::mousePosition().x)) + "," + std::to_string(int(Input::mousePosition().y));
        return s;
    });
    Play(json::parse(R"([
        {"frame": 2, "do": "pointerDown", "x": 10, "y": 20},
        {"frame": 3, "do": "pointerMove", "x": 30, "y": 40},
        {"frame": 4, "do": "pointerUp", "x": 50, "y": 60}
    ])"),
         5);
    // The press counts as held in its own frame, the release frame no longer does, and each
    // position is the one set by the step of that very frame. Frames 1 and 5 leave no entry.
    EXPECT_EQ(frames, (std::vector<std::string>{"2:down held 10,20", "3:held 30,40", "4:up 50,60"}));
}

TEST_F(AutomationTest, KeyAndTouchStepsGiveEdgesOnce) {
    WatchInput([] {
        std::string s;
        if (Input::GetKeyDown("space")) s += "keyDown ";
        if (Input::GetKey("space")) s += "key ";
        if (Input::State().GetKeyUp("space")) s += "keyUp ";
        if (Input::touchCount() > 0) {
            Touch t = Input::GetTouch(0);
            // Indexed by the numeric value of the touch phase, so the order of the names must
            // follow the order of the enum.
            const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            s += std::string("touch ") + phases[int(t.phase)] + " " + std::to_string(int(t.position.x));
        }
        return s;
    });
    Play(json::parse(R"([
        {"frame": 1, "do": "keyDown", "key": "space"},
        {"frame": 3, "do": "keyUp", "key": "space"},
        {"frame": 5, "do": "touchBegin", "x": 100, "y": 5},
        {"frame": 6, "do": "touchMove", "x": 140, "y": 5},
        {"frame": 8, "do": "touchEnd", "x": 150, "y": 5}
    ])"),
         9);
    // Frames 2 and 7 have no step: the key stays held without a second keyDown, and the touch
    // turns stationary at its last position, 140. Frame 9 runs after the touch has ended and must
    // show none.
    EXPECT_EQ(frames, (std::vector<std::string>{"1:keyDown key ", "2:key ", "3:keyUp ", "5:touch began 100",
                                                "6:touch moved 140", "7:touch stationary 140", "8:touch ended 150"}));
}

TEST_F(AutomationTest, CallSetIntAndDumpSteps) {
    GameObject* world = GameObject::Create("World");
    auto* holder = GameObject::Create("Player", &world->transform())->AddComponent<HolderComponent>();
    // The order is deliberately mixed: the timed dump stands before the steps of frame 4 but runs
    // after them. The call to the absent Nobody shares its frame with a dump, which shows that a
    // failed call does not stop the steps behind it.
    Play(json::parse(R"([
        {"frame": 2, "do": "call", "target": "World/Player#TestHolder", "method": "Add", "args": [4]},
        {"frame": 2, "do": "call", "target": "World/Player#TestHolder", "method": "Rename", "args": ["hero"]},
        {"frame": 3, "do": "setInt", "key": "COINS", "value": 12},
        {"time": 0.09, "do": "dump", "file": "late.json"},
        {"frame": 4, "do": "call", "target": "World/Nobody#TestHolder", "method": "Add", "args": [1]},
        {"frame": 4, "do": "dump", "file": "early.json"}
    ])"),
         8);
    // The call to Nobody must not reach this holder, so its count stays 4. Rename leaves no entry
    // in `calls`; its effect shows in the label.
    EXPECT_EQ(holder->calls, (std::vector<std::string>{"Add 4"}));
    EXPECT_EQ(holder->count, 4);
    EXPECT_EQ(holder->label, "hero");
    EXPECT_EQ(store.GetInt("COINS"), 12);
    // A step runs before its frame; a timed step waits for the first frame that begins at or
    // after its time (0.09 s: frame 6, after five frames of 0.02 s), and does not hold up the
    // frame steps listed after it.
    EXPECT_EQ(dumps, (std::vector<std::string>{"early.json@3", "late.json@5"}));
    // Only the object is unknown before the run (a method or its arguments are refused as the
    // script is read).
    EXPECT_EQ(CountLog(LogLevel::Error, {"script", "World/Nobody#TestHolder", "no such object"}), 1) << JournalText();
}

TEST_F(AutomationTest, DumpShowsObjectsFieldsStoreAndLog) {
    GameObject* world = GameObject::Create("World");
    GameObject* player = GameObject::Create("Player", &world->transform());
    player->transform().SetLocalPosition({1, 2, 3});
    auto* holder = player->AddComponent<HolderComponent>();
    holder->count = 9;
    holder->target = world;
    GameObject::Create("Off", &world->transform())->SetActive(false);
    store.SetInt("COINS", 3);
    Frames(2);
    // Logged after the frames have run, so that it is the newest entry and the last one in the
    // dumped journal.
    Log::Info("hello");

    SceneDumpContext ctx;
    json dump = StateDumper::Dump(engine, ctx);
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_NEAR(dump["time"].get<double>(), 0.04, 1e-6);
    // An assertion that ends the test, because the lines below index into the list. The order is
    // the parent first, then its children as they were created; the inactive object is listed as
    // well.
    ASSERT_EQ(dump["objects"].size(), 3u);
    EXPECT_EQ(dump["objects"][1]["path"], "World/Player");
    EXPECT_EQ(dump["objects"][2]["path"], "World/Off");
    EXPECT_EQ(dump["objects"][2]["active"], false);
    EXPECT_EQ(dump["objects"][1]["localPosition"], json::array({1, 2, 3}));
    const json& components = dump["objects"][1]["components"];
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0]["type"], "TestHolder");
    EXPECT_EQ(components[0]["count"], 9);
    // A reference to another object is written as that object's path in the scene.
    EXPECT_EQ(components[0]["target"], "World");
    EXPECT_EQ(components[0]["awakes"], 1);
    EXPECT_EQ(dump["store"], json({{"COINS", 3}}));
    EXPECT_EQ(dump["journal"]["log"].back(), json({{"level", "info"}, {"text", "hello"}}));
}

// The streamed dump spells the document as the whole tree would, with objects or without.
TEST_F(AutomationTest, AStreamedDumpIsTheDocumentByteForByteAndReportsAFullDisk) {
    // Writes to a temporary file and reads it back. Each call uses a new SceneDumpContext, so
    // nothing carries over from an earlier dump.
    auto streamed = [&] {
        SceneDumpContext ctx;
        std::string text;
        std::FILE* out = tmpfile();
        EXPECT_TRUE(StateDumper::Write(engine, ctx, out));
        // A stream needs a repositioning between writing and reading; this one also flushes what
        // is still buffered.
        std::rewind(out);
        // `c` is an int so that the byte 0xFF stays distinct from EOF.
        for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
        std::fclose(out);
        return text;
    };
    auto whole = [&] {
        SceneDumpContext ctx;
        // The streamed form has to match an indent of one space and a closing line break.
        return StateDumper::Dump(engine, ctx).dump(1) + "\n";
    };
    Frames(1);
    // No frame runs between the two calls, so both describe the same frame and time.
    EXPECT_EQ(streamed(), whole()) << "no objects";
    GameObject* world = GameObject::Create("World");
    GameObject::Create("Player", &world->transform())->AddComponent<HolderComponent>()->count = 4;
    // Quotes and a line break need escaping in JSON, so this covers text that cannot be copied to
    // the file as it is.
    Log::Info("text with \"quotes\"\nand a line break");
    Frames(1);
    EXPECT_EQ(streamed(), whole());

    // On Linux this device opens normally, but writes to it fail as if the disk were full.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    SceneDumpContext ctx;
    const bool written = StateDumper::Write(engine, ctx, full);
    // Small output may sit in the stream's buffer, and then the failure appears only when closing
    // flushes it. Either result may therefore report it, and the file is closed in a statement of
    // its own so that this happens whatever Write returned.
    const bool closed = std::fclose(full) == 0;
    EXPECT_FALSE(written && closed);
}

}  // namespace automation_test
