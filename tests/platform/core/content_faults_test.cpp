// Hostile content files: whatever is wrong, loading and validating end in one located
// ContentError (never another exception, never a crash) that names the right file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/content_error.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/field_codecs.h"
#include "platform/core/holder_component.h"
#include "platform/core/json_file.h"
#include "platform/core/load_context.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/platform_types.h"
#include "platform/store/temp_folder.h"

namespace content_faults_test {

namespace fs = std::filesystem;

// Builds a small content folder on disk, spoils it, and checks how the engine reports the damage.
// The fixture first writes a valid scene list, scene and sound file, then replaces or adds the
// files of the current case. The test runs the validator over the folder and, unless the case is
// marked as reached by validation alone, loads the scene too and wants the same message from both.
// Two separate tests at the end cover colour text and the shortening of quoted JSON values.
const char* const kScene = R"({"objects": [{"name": "World", "components": [{"type": "TestHolder", "speed": 1}]}]})";
const char* const kSounds = R"({"items": {"blip": {"waveform": "sine", "startFrequency": 440, "duration": 0.1}}})";

// Nested(2) gives [[1]]. A depth of 5000 has to run into the nesting limit, while the quote test
// below needs its depth of 60 to parse without an error.
std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// What stands at a file's name: text, or something a reader must refuse without reading it.
enum class Kind { Text, Pipe, DeviceLink, Sparse };

struct File {
    const char* name;
    // For Kind::Text an empty string means that no file is left at this name; the other kinds
    // don't read it.
    std::string text;
    Kind kind = Kind::Text;
};

// Repeats one valid scene path, so that the length of the list is the sole fault. SceneListed(2)
// puts a comma before the second entry and none before the first.
std::string SceneListed(int times) {
    std::string list = R"({"scenes": [)";
    for (int i = 0; i < times; ++i) list += std::string(i ? "," : "") + R"("scenes/main.json")";
    return list + "]}";
}

struct FaultCase {
    const char* label;
    std::vector<File> files;  // over a minimal valid folder: one scene, sounds
    std::vector<std::string> parts;  // all in the one-line message
    bool atValidation = false;       // only the validator reaches the file
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// Numbers fail at different stages. 1e400 is beyond a double (about 1.8e308), so parsing fails and
// the message gives a line. 1e39 fits a double but not a float (about 3.4e38), and
// 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer, so both get past the
// parser and are refused at the field.
const FaultCase kFaults[] = {
    {"deep_nesting",
     {{"scenes/main.json",
       std::string(R"({"objects": [{"name": "World", "components": [{"type": "TestHolder", "speed": )") + Nested(5000) +
           "}]}]}"}},
     {"scenes/main.json", "objects[0].components[0].speed", "nested deeper than"}},
    {"number_beyond_double",
     {{"scenes/main.json", R"({"objects": [{"name": "World", "components": [{"type": "TestHolder", "speed": 1e400}]}]})"}},
     {"scenes/main.json", "line 1", "objects[0].components[0].speed", "1e400"}},
    {"number_beyond_double_in_a_prefab_names_the_prefab",
     {{"scenes/main.json", R"({"objects": [{"name": "World", "prefab": "prefabs/p.json"}]})"},
      {"prefabs/p.json", "{\"name\": \"P\",\n \"components\": [{\"type\": \"TestHolder\", \"speed\": -1e400}]}"}},
     {"prefabs/p.json", "line 2", "components[0].speed", "1e400"}},
    {"number_beyond_float",
     {{"scenes/main.json", R"({"objects": [{"name": "World", "components": [{"type": "TestHolder", "speed": 1e39}]}]})"}},
     {"scenes/main.json", "'World'", "TestHolder", "'speed'", "32-bit float"}},
    {"unsigned_beyond_int",
     {{"scenes/main.json",
       R"({"objects": [{"name": "World", "components": [{"type": "TestHolder", "count": 18446744073709551615}]}]})"}},
     {"scenes/main.json", "'count'", "18446744073709551615", "32-bit integer"}},
    {"empty_scene_list", {{"scenes.json", R"({"scenes": []})"}}, {"scenes.json", "'scenes'", "1 to 64 scenes, it has 0"}},
    {"scene_list_of_numbers", {{"scenes.json", R"({"scenes": [3]})"}}, {"scenes.json", "'scenes[0]'"}},
    {"scene_list_number_beyond_double", {{"scenes.json", R"({"scenes": 1e400})"}}, {"scenes.json", "scenes", "1e400"}},
    {"missing_scene_file", {{"scenes.json", R"({"scenes": ["scenes/gone.json"]})"}}, {"scenes.json", "scenes/gone.json", "cannot be read"}},
    {"duplicate_key",
     {{"scenes/main.json", R"({"objects": [{"name": "World", "name": "Again"}]})"}},
     {"scenes/main.json", "objects[0]", "'name' appears twice"}},
    {"syntax",
     {{"scenes/main.json", "{\"objects\": [\n  {\"name\": \"World\",}\n]}"}},
     {"scenes/main.json", "line 2", "invalid JSON"}},
    {"unreferenced_material",
     {{"materials/spare.json", R"({"type": "Material", "shading": "Shiny"})"}},
     {"materials/spare.json", "'shading'", "Shiny"},
     true},
    {"sound_recipe",
     {{"audio/sounds.json", R"({"items": {"blip": {"waveform": "sine", "startFrequency": 440, "duration": 99}}})"}},
     {"audio/sounds.json", "'blip'", "duration"},
     true},
    {"sound_file_missing", {{"audio/sounds.json", ""}}, {"audio/sounds.json", "cannot be read"}, true},
    // A pipe would block the reader for ever, a device or a sparse giant fill the memory.
    {"scene_is_a_pipe", {{"scenes/main.json", "", Kind::Pipe}}, {"scenes/main.json", "not a regular file"}},
    {"prefab_links_to_a_device",
     {{"scenes/main.json", R"({"objects": [{"name": "World", "prefab": "prefabs/p.json"}]})"}, {"prefabs/p.json", "", Kind::DeviceLink}},
     {"prefabs/p.json", "not a regular file"}},
    {"unreferenced_record_is_a_pipe", {{"records/r.json", "", Kind::Pipe}}, {"records/r.json", "not a regular file"}, true},
    {"scene_bigger_than_a_file_may_be", {{"scenes/main.json", "", Kind::Sparse}}, {"scenes/main.json", "bigger than the 4 MiB"}},
    {"one_scene_listed_100000_times", {{"scenes.json", SceneListed(100000)}}, {"scenes.json", "'scenes'", "1 to 64 scenes, it has 100000"}},
};

class ContentFaults : public EngineFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The valid files go first and the case's files second, so a case lists just what differs.
    // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam()
    // works here.
    ContentFaults() {
        RegisterPlatformTypes();
        Write("scenes.json", R"({"scenes": ["scenes/main.json"]})");
        Write("scenes/main.json", kScene);
        Write("audio/sounds.json", kSounds);
        // An empty text removes the file.
        for (const File& f : GetParam().files) {
            const fs::path path = folder.Path() / f.name;
            fs::create_directories(path.parent_path());
            // mkfifo and create_symlink fail when the name exists, so the valid file has to go
            // first. For an empty text this removal is the whole job, and removing an absent file
            // is no error.
            fs::remove(path);
            switch (f.kind) {
                case Kind::Text:
                    if (!f.text.empty()) Write(f.name, f.text);
                    break;
                case Kind::Pipe: EXPECT_EQ(mkfifo(path.c_str(), 0600), 0); break;
                case Kind::DeviceLink: fs::create_symlink("/dev/zero", path); break;
                case Kind::Sparse:
                    // The temporary stream closes at the end of this statement, before the resize.
                    // Growing the file to one byte over the limit leaves a hole that reads as
                    // zeros, so nothing that big has to be written.
                    std::ofstream(path) << "{";
                    fs::resize_file(path, JsonFile::kMaxBytes + 1);
                    break;
            }
        }
    }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << text;
    }
    // The message of the first error from `load`; any other exception fails the test.
    static std::string MessageOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const ContentError& e) {
            EXPECT_TRUE(e.Located()) << e.what();
            return e.what();
        }
        // Contains none of the expected parts, so a load that wrongly succeeds fails in
        // ExpectParts.
        return "(no error)";
    }
    void ExpectParts(const std::string& message) const {
        for (const auto& part : GetParam().parts) EXPECT_NE(message.find(part), std::string::npos) << part << " not in: " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }

    TempFolder folder;
};

TEST_P(ContentFaults, EndInOneLocatedError) {
    const std::string root = folder.Path().string();
    // The ContentDb is built inside the lambda so that a ContentError from its constructor is
    // caught as well, and so that each of the two runs starts from a database of its own.
    const std::string validating = MessageOf([&] {
        ContentDb db(root, engine);
        db.ValidateAll();
    });
    ExpectParts(validating);
    // In these cases the scene doesn't refer to the bad file, so a scene load would give no
    // message to compare.
    if (GetParam().atValidation) return;
    const std::string playing = MessageOf([&] {
        ContentDb db(root, engine);
        engine.LoadSceneNow(0);
    });
    EXPECT_EQ(playing, validating);
}

// The label becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, ContentFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.label); });

// A colour written as text is '#' and six or eight hex digits, nothing the number parser would
// also take (a sign, spaces, "0x").
TEST(ColourText, IsHashAndHexDigitsOnly) {
    LoadContext ctx;
    glm::vec4 c{0.0f};
    FieldCodec<glm::vec4>::Load(c, "#ff8000", ctx);
    // 0x80 is 128, hence 128/255 for green, and six digits leave alpha at 1. The comparison is
    // exact.
    EXPECT_EQ(c, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    FieldCodec<glm::vec4>::Load(c, "#00FF0080", ctx);
    EXPECT_EQ(c, glm::vec4(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
    // Six of these have the right length on purpose: "#0x12ab" has six characters after the hash
    // and "#0x12ab34" eight, so a length check alone would let them through to the number parser.
    for (const char* bad : {"#0x12ab", "#-00001", "# 1234a", "#+12345", "#12ab3g", "#12345", "ff8000", "#0x12ab34"})
        EXPECT_THROW(FieldCodec<glm::vec4>::Load(c, bad, ctx), ContentError) << bad;
}

TEST(JsonFileQuote, KeepsShortValuesAndElidesLongOnes) {
    using nlohmann::json;
    struct Case {
        json value;
        std::string quoted;
    };
    // The last case shows the depth rule: a non-empty list inside the value shrinks to [...],
    // while an empty object is written out.
    const Case cases[] = {
        {json(3), "3"},
        {json("up"), "\"up\""},
        {json::array({1, 2}), "[1, 2]"},
        {json::parse(R"({"a": [1], "b": {}})"), R"({"a": [...], "b": {}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonFile::Quote(c.value), c.quoted);

    for (const json& big : {json(std::string(10000, 'x')), json(std::vector<int>(10000, 7)), JsonFile::Parse(Nested(60), "t")}) {
        const std::string q = JsonFile::Quote(big);
        EXPECT_LE(q.size(), JsonFile::kQuoteLength + 1) << q;
        EXPECT_NE(q.find("..."), std::string::npos) << q;
    }
}

}  // namespace content_faults_test
