// The validator's authoring faults: each case is the shipped content with one authoring fault
// written into one file, and must be refused before play with its file, object path and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_audit.h"
#include "app/content_mutants.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"
#include "platform/store/temp_folder.h"
#include "ui/ui_types.h"

namespace content_audit_test {

namespace fs = std::filesystem;
using nlohmann::json;

// The first component of `type` anywhere in an object tree.
json* FindComponent(json& node, const std::string& type) {
    // Searches depth first and returns the first match. Array entries are tried in order, but
    // nlohmann's objects iterate by sorted key, so among an object's members "first" is not the
    // order in the file.
    if (node.is_object()) {
        // A node with "components" is an object of the scene, not a component, so it is searched
        // further even if its type matches. The result points into the caller's document: edits
        // through it change that document, and it must not be used after its container changes.
        if (node.value("type", "") == type && !node.contains("components")) return &node;
        for (auto& [key, value] : node.items())
            if (json* found = FindComponent(value, type)) return found;
    } else if (node.is_array()) {
        for (auto& value : node)
            if (json* found = FindComponent(value, type)) return found;
    }
    return nullptr;
}

// One row of the table. The file that is edited need not be the file the message names, because
// some faults only show where another file uses the data.
struct Fault {
    const char* name;
    const char* file;                    // the file the fault is written into
    std::function<void(json&)> edit;     // writes the fault
    std::vector<const char*> message;    // what the refusal must say, in this order
};

// Turns an edit of one component into an edit of a whole document. The type is captured as a
// pointer, so it must outlive the function, as a string literal does.
std::function<void(json&)> OnComponent(const char* type, std::function<void(json&)> edit) {
    return [type, edit](json& doc) {
        json* c = FindComponent(doc, type);
        // ASSERT_NE leaves only this lambda, which must return void for it to compile. The test
        // then goes on with an unchanged document and also reports "not refused".
        ASSERT_NE(c, nullptr) << type;
        edit(*c);
    };
}

// Several rows rest on the shipped numbers, so changing that content can require changes here. The
// ladder has 6 steps, so its count becomes 7; the menu has one tween, so the added null is
// tweens[1]; and seven thresholds are set against the 6 bodies in gate2.json. That row, like the
// one with duplicate ids, edits one file and expects the message to name another.
const Fault kFaults[] = {
    {"GateGroupWithOneConfiguration", "prefabs/track/gate2.json",
     OnComponent("GateGroup", [](json& c) { c["gates"].erase(1); }),
     {"gate2.json", "object 'Gate2/GateGroup'", "GateGroup.field 'gates'", "two or three configurations, it has 1"}},
    {"FinishLadderShorterThanItsCount", "prefabs/track/finish_steps_05.json",
     OnComponent("FinishLine", [](json& c) { c["count"] = c["endLevelConfigs"].size() + 1; }),
     {"finish_steps_05.json", "FinishLine.field 'endLevelConfigs'", "6 steps described for a count of 7"}},
    {"EmptyTweenOfAScreen", "scenes/main.json",
     OnComponent("MenuScreen", [](json& c) { c["tweens"].push_back(nullptr); }),
     {"main.json", "object 'Canvas/Menu'", "MenuScreen.field 'tweens[1]'", "empty entry"}},
    {"EmptyTweenOfAPopup", "scenes/main.json",
     OnComponent("SettingsPopup", [](json& c) { c["tweens"] = json::array({nullptr}); }),
     {"main.json", "object 'Canvas/Popups/Settings'", "SettingsPopup.field 'tweens[0]'", "empty entry"}},
    {"TextPoolOfSizeZero", "scenes/main.json",
     [](json& doc) { doc["objects"][0]["components"].push_back({{"type", "TextPool"}, {"poolsize", 0}}); },
     {"main.json", "object 'Services'", "TextPool.field 'poolsize'", "1 to 1000, it has 0"}},
    {"GateStickmanBodiesShortOfTheThresholds", "records/evolution_data.json",
     [](json& doc) { doc["LevelUpConfig"] = {5, 10, 15, 20, 25, 30, 35}; },
     {"gate2.json", "object 'Gate2/GateGroup/Gate0/Stickman'", "GateStickman.field 'bodies'", "6 bodies for 7 evolution thresholds"}},
    {"EmptyPlayOrder", "records/levels_data.json", [](json& doc) { doc["_levelsToPlay"] = json::array(); },
     {"levels_data.json", "field '_levelsToPlay'", "the play order is empty"}},
    {"PlayOrderNamesNoLevel", "records/levels_data.json", [](json& doc) { doc["_levelsToPlay"][1]["_id"] = "level_99"; },
     {"levels_data.json", "field '_levelsToPlay[1]._id'", "'level_99' names no level"}},
    {"DuplicateLevelIds", "records/levels/level_03.json", [](json& doc) { doc["Id"] = "level_01"; },
     {"levels_data.json", "field '_levelsData[2]'", "level id 'level_01' is already used by _levelsData[0]"}},
    {"RunnerFollowAuthoredOn", "prefabs/runner.json", OnComponent("TrackFollower", [](json& c) { c["follow"] = true; }),
     {"runner.json", "object 'Runner'", "Player.field 'playerFollower'", "authored off"}},
    {"CameraWithoutTarget", "scenes/main.json", OnComponent("CameraFollow", [](json& c) { c.erase("target"); }),
     {"main.json", "object 'CameraRig'", "CameraFollow.field 'target'", "missing"}},
    {"LevelLabelWithoutPlayerLevel", "prefabs/runner.json", OnComponent("LookAtCamera", [](json& c) { c.erase("playerLevel"); }),
     {"runner.json", "object 'Runner/LevelLabel'", "LookAtCamera.field 'playerLevel'", "missing"}},
    {"SoundRecipeOutOfRange", "audio/sounds.json", [](json& doc) { doc["items"]["blip"]["volume"] = 3; },
     {"sounds.json", "item 'blip'", "field 'volume'"}},
    // Touching a gate whose parent holds no group used to end the process.
    {"GatesNestedOneObjectDeeper", "prefabs/track/gate2.json",
     [](json& doc) {
         // Borrows the edit from the shared mutants, so both tests use the same nesting. If no
         // mutant had this name, the document would stay unchanged and the case would fail as not
         // refused.
         for (auto& mutant : ContentMutants::Make(GR_SOURCE_CONTENT, 0, 0))
             if (mutant.name == "nested_gates") mutant.edit(doc);
     },
     {"gate2.json", "object 'Gate2/GateGroup/Holder/Gate0'", "Gate: needs a parent with a GateGroup"}},
    {"RunnerWithoutItsLevel", "prefabs/runner.json", OnComponent("Player", [](json& c) { c.erase("playerLevel"); }),
     {"runner.json", "object 'Runner'", "Player.field 'playerLevel'", "missing"}},
    {"LevelOfMorePiecesThanALevelMayHave", "records/levels/level_02.json",
     [](json& doc) {
         // Repeats the level's own valid pieces until there are 201, one over the limit of 200, so
         // the count is the only fault. The new array is built apart because growing Chunks itself
         // would change the size used in the modulo.
         json pieces = json::array();
         for (size_t i = 0; i < 201; ++i) pieces.push_back(doc["Chunks"][i % doc["Chunks"].size()]);
         doc["Chunks"] = pieces;
     },
     {"level_02.json", "LevelData.field 'Chunks'", "201 pieces, more than a level may have (200)"}},
    {"LadderStepBelowThePreviousOne", "prefabs/track/finish_steps_05.json",
     OnComponent("FinishLine", [](json& c) { c["endLevelConfigs"][2]["level"] = 2; }),
     {"finish_steps_05.json", "FinishLine.field 'endLevelConfigs[2].level'", "step 3 needs level 2, below the previous step's 5"}},
};

// The validator's verdict on a folder: its message, or "" when the folder passes.
std::string Validate(const fs::path& dir) {
    Log::SetEcho(false);
    // Runs again for each case in the same process, so registering the types has to be repeatable.
    RegisterGameTypes();
    // Declared before the engine, which holds a pointer to it: locals are destroyed in reverse
    // order, so the store outlives the engine.
    MemoryStore store;
    Engine engine;
    engine.SetStore(&store);
    // Both loading and the audit can refuse a folder, so both stand inside the try. Other
    // exceptions are not caught and fail the test instead of passing as a refusal.
    try {
        ContentDb content(dir.string(), engine);
        ContentAudit::Check(content);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

class ContentAuditTest : public testing::TestWithParam<Fault> {};

TEST_P(ContentAuditTest, IsRefusedWithFileObjectAndField) {
    const Fault& fault = GetParam();
    TempFolder folder;
    fs::path dir = folder.Path() / "content";
    // Each case works on a fresh copy of everything, so its fault is the only difference from the
    // shipped content and the source folder is never written to.
    fs::copy(GR_SOURCE_CONTENT, dir, fs::copy_options::recursive);
    json doc = json::parse(std::ifstream(dir / fault.file));
    fault.edit(doc);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // Validate reads it.
    std::ofstream(dir / fault.file) << doc.dump(1);

    std::string message = Validate(dir);
    ASSERT_FALSE(message.empty()) << "not refused";
    size_t at = 0;
    for (const char* part : fault.message) {
        // Each search starts where the previous part was found, which enforces the order. A
        // missing part leaves the position alone, so the parts after it are still checked and one
        // run reports them all.
        size_t found = message.find(part, at);
        EXPECT_NE(found, std::string::npos) << "'" << part << "' in: " << message;
        if (found != std::string::npos) at = found;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ContentAuditTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Speeds at which the runner never moves, or crosses the finish between two physics steps.
class FreezingSpeed : public testing::TestWithParam<double> {};

TEST_P(FreezingSpeed, IsRefusedAsOutOfRange) {
    TempFolder folder;
    fs::path dir = folder.Path() / "content";
    fs::copy(GR_SOURCE_CONTENT, dir, fs::copy_options::recursive);
    // Replaces the whole record with its type and the speed alone, so the message must be about
    // the speed and not about the fields left out.
    std::ofstream(dir / "records/gameplay_data.json") << json({{"type", "GameplayData"}, {"_speedPlayer", GetParam()}}).dump();
    const std::string message = Validate(dir);
    EXPECT_NE(message.find("gameplay_data.json"), std::string::npos) << message;
    EXPECT_NE(message.find("_speedPlayer"), std::string::npos) << message;
    EXPECT_NE(message.find("outside 1 to 50"), std::string::npos) << message;
}

// 0.5 and 50.5 lie just outside the two ends of the range. 1e-300 is above zero, so a test for
// positive speeds alone would let it through.
INSTANTIATE_TEST_SUITE_P(Speeds, FreezingSpeed, testing::Values(0.0, -5.0, 1e-300, 0.5, 50.5, 3.4e38, 1.8e19));

// The cases above depend on this one: if the shipped content had a fault of its own, they could be
// refused for that instead of the fault they add.
TEST(ContentAuditShipped, TheShippedContentHasNoAuthoringFault) {
    EXPECT_EQ(Validate(GR_SOURCE_CONTENT), "");
}

}  // namespace content_audit_test
