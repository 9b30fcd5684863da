// A dump's objects are content: nested back by their paths and loaded as a scene, they
// build objects that dump the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/automation/state_dumper.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/holder_component.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/content/scene_dump_context.h"
#include "platform/scene/platform_types.h"
#include "platform/store/temp_folder.h"

namespace round_trip_test {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kFixtures = GR_FIXTURES;

class RoundTrip : public EngineFixture {
protected:
    RoundTrip() {
        RegisterPlatformTypes();
    }
    json DumpedObjects(ContentDb& db) {
        SceneDumpContext ctx;
        ctx.assetOf = [&db](const GameObject& root) { return db.AssetOf(root); };
        return StateDumper::Dump(engine, ctx)["objects"];
    }
    // The flat list of a dump as a tree of entries, each under its parent's "children".
    static json Nest(const json& flat, const std::string& parent = "") {
        json list = json::array();
        for (const json& entry : flat) {
            const std::string path = entry["path"];
            const size_t slash = path.rfind('/');
            if ((slash == std::string::npos ? "" : path.substr(0, slash)) != parent) continue;
            json nested = entry;
            if (json children = Nest(flat, path); !children.empty()) nested["children"] = children;
            list.push_back(nested);
        }
        return list;
    }
    TempFolder folder;
};

TEST_F(RoundTrip, DumpedObjectsLoadBackAsTheSameScene) {
    ContentDb original(kFixtures + "/scene_basic", engine);
    engine.LoadSceneNow(0);
    const json first = DumpedObjects(original);
    ASSERT_GT(first.size(), 4u);

    // The same records and prefabs, and the dump as the only scene.
    for (const char* shared : {"records", "prefabs"})
        fs::create_directory_symlink(fs::absolute(kFixtures + "/scene_basic/" + shared), folder.Path() / shared);
    fs::create_directories(folder.Path() / "scenes");
    std::ofstream(folder.Path() / "scenes.json") << json({{"scenes", {"scenes/dumped.json"}}}).dump();
    std::ofstream(folder.Path() / "scenes/dumped.json") << json({{"objects", Nest(first)}}).dump(1);

    ContentDb dumped(folder.Path().string(), engine);
    engine.LoadSceneNow(0);
    const json second = DumpedObjects(dumped);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << first[i]["path"];
    EXPECT_EQ(CountLog(LogLevel::Exception) + CountLog(LogLevel::Error), 0) << JournalText();
}

}  // namespace round_trip_test
