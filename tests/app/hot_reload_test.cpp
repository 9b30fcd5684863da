// The authoring mode's hot reload, wired as the game wires it with --editor: a copy of the
// shipped content whose first level record is edited on disk mid-run, frames stepped headless.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_audit.h"
#include "flow/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/application.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/content/content_reloader.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/text_label.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"
#include "runner/gates/gate_group.h"
#include "track/gate_chunk.h"
#include "ui/content_fault_notice.h"
#include "ui/ui_types.h"

namespace hot_reload_test {

namespace fs = std::filesystem;

class HotReloadTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearJournal();
        RegisterGameTypes();
        Application::SetEditor(true);
        fs::copy(GR_SOURCE_CONTENT, contentDir(), fs::copy_options::recursive);
        store = std::make_unique<SqliteStore>(folder.Path() / "progress.db");
        store->SetInt("COINS", 123);
        engine.SetStore(store.get());
        engine.input().SetScreenSize({1080, 1920});
        content = std::make_unique<ContentDb>(contentDir().string(), engine);
        engine.LoadSceneNow(0);
        reloader = std::make_unique<ContentReloader>(engine, content, &ContentAudit::Check);
        reloader->onError = ContentFaultNotice::Report;
        engine.AddSystem(reloader.get());
    }
    void TearDown() override {
        engine.RemoveSystem(reloader.get());
        Application::SetEditor(false);
    }

    fs::path contentDir() const { return folder.Path() / "content"; }
    fs::path levelFile() const { return contentDir() / "records/levels/level_01.json"; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }

    // Rewrites the first gate row of level 1 and moves the file's time on, as an editor's save
    // does (two saves within one tick of the file clock would otherwise look the same).
    void EditFirstRow(const nlohmann::json& level1, const nlohmann::json& level2) {
        // The new values are JSON and not int, so that a test can also write a wrong type, as
        // "seven" below. Only the first chunk with a GateLevel1 is changed.
        nlohmann::json record = nlohmann::json::parse(std::ifstream(levelFile()));
        for (auto& chunk : record["Chunks"])
            if (chunk.contains("GateLevel1")) {
                chunk["GateLevel1"] = level1;
                chunk["GateLevel2"] = level2;
                break;
            }
        // The new time counts from the old one and not from the clock, so each edit lands two
        // seconds after the previous one however fast the test runs.
        auto before = fs::last_write_time(levelFile());
        std::ofstream(levelFile()) << record.dump(1);
        fs::last_write_time(levelFile(), before + std::chrono::seconds(2));
    }

    // Walks the chunks in order and returns the row of the first gate chunk, or null when there is
    // none. The pointer belongs to the current scene, so ask again after a reload.
    GateGroup* FirstRow() {
        for (const Ref<Chunk>& chunk : LevelManager::Instance().levelCreator()->Chunks())
            if (auto* gates = dynamic_cast<GateChunk*>(chunk.TryGet())) return gates->GateGroup.TryGet();
        return nullptr;
    }
    // The first row's two gate offsets, in order (a build may swap the two sides).
    std::vector<int> FirstRowOffsets() {
        GateGroup* row = FirstRow();
        if (!row) return {};
        std::vector<int> out = {row->gates[0].level, row->gates[1].level};
        std::sort(out.begin(), out.end());
        return out;
    }
    // Searches everything logged since SetUp, not just the lines of the last frames.
    bool Logged(const std::string& text, LogLevel level) {
        for (const LogLine& line : Log::Journal())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }

    TempFolder folder;
    Engine engine;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<ContentDb> content;
    std::unique_ptr<ContentReloader> reloader;
};

TEST_F(HotReloadTest, AnEditedLevelRecordRebuildsTheLevelAndKeepsTheStore) {
    Frames(5);
    ASSERT_NE(FirstRow(), nullptr) << "the menu stands on the first level";
    std::vector<int> shipped = FirstRowOffsets();

    EditFirstRow(-7, 11);
    // With the five frames above this makes 15, a quarter of a second, too short for the next
    // look. The 30 that follow bring it to 45, or 0.75 seconds.
    Frames(10);
    EXPECT_EQ(FirstRowOffsets(), shipped) << "not before the next look at the folder";
    Frames(30);  // half a second of frames: the folder is looked at again
    EXPECT_EQ(FirstRowOffsets(), (std::vector<int>{-7, 11}));
    EXPECT_TRUE(Logged("content reloaded", LogLevel::Info));
    EXPECT_EQ(store->GetInt("COINS"), std::optional<int32_t>(123));
    EXPECT_EQ(LevelManager::Instance().Level(), 0);

    Frames(60);
    EXPECT_EQ(FirstRowOffsets(), (std::vector<int>{-7, 11})) << "an unchanged folder is not reloaded";
}

TEST_F(HotReloadTest, AFaultyEditIsShownAndTheLastGoodContentStays) {
    Frames(5);
    EditFirstRow(-7, 11);
    // 40 frames are two thirds of a second, longer than the half second between looks, so one look
    // is sure to fall within them.
    Frames(40);
    GateGroup* good = FirstRow();
    ASSERT_EQ(FirstRowOffsets(), (std::vector<int>{-7, 11}));

    EditFirstRow("seven", 11);
    Frames(40);
    // The same address as before the faulty edit: the offsets alone could not tell an untouched
    // scene from one rebuilt with the same values.
    EXPECT_EQ(FirstRow(), good) << "the scene is not rebuilt";
    EXPECT_EQ(FirstRowOffsets(), (std::vector<int>{-7, 11}));
    EXPECT_TRUE(Logged("level_01.json", LogLevel::Error));
    EXPECT_TRUE(Logged("GateLevel1", LogLevel::Error));
    GameObject* notice = GameObject::FindByPath("Canvas/ContentFault");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeSelf());
    std::string shown = notice->GetComponent<ContentFaultNotice>()->label->text;
    // The label may break a long message over several lines, even inside the file name, so the
    // breaks are taken out before the search.
    shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
    EXPECT_NE(shown.find("level_01.json"), std::string::npos) << shown;

    EditFirstRow(2, 13);
    Frames(40);
    EXPECT_EQ(FirstRowOffsets(), (std::vector<int>{2, 13})) << "the mended file is picked up";
    // The rebuild replaced the scene's objects, so the earlier pointer must not be used again.
    notice = GameObject::FindByPath("Canvas/ContentFault");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf()) << "the rebuilt scene shows no fault";
    EXPECT_EQ(store->GetInt("COINS"), std::optional<int32_t>(123));
}

// Each reload replaces every record and prefab; the replaced set is freed once the scene built
// from it is gone, so a long authoring session does not grow.
TEST_F(HotReloadTest, ReplacedContentIsFreedAndMemoryStaysFlatOverAHundredReloads) {
    Frames(5);
    size_t inUseAfterWarmUp = 0;
    for (int reload = 1; reload <= 100; ++reload) {
        EditFirstRow(-reload, reload);
        Frames(31);
        ASSERT_EQ(FirstRowOffsets(), (std::vector<int>{-reload, reload})) << "reload " << reload;
        EXPECT_LE(reloader->RetiredCount(), 1u) << "reload " << reload;
        if (reload == 10) inUseAfterWarmUp = mallinfo2().uordblks;
    }
    Frames(120);
    EXPECT_EQ(reloader->RetiredCount(), 0u) << "the menu's staged sequences are over";
    // One content set is about 2 MB: keeping every tenth would show.
    const size_t inUse = mallinfo2().uordblks;
    EXPECT_LT(inUse, inUseAfterWarmUp + (1u << 20)) << inUseAfterWarmUp << " bytes in use after 10 reloads, " << inUse << " after 100";
}

}  // namespace hot_reload_test
