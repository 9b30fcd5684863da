// The content folder that ships with the game loads without a single error.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"
#include "ui/ui_types.h"

namespace shipped_content_test {

// Content problems surface in two ways, as exceptions from validation or loading and as lines in
// the log journal, so both are checked.
TEST(ShippedContentTest, ValidatesAndRunsWithoutErrors) {
    Log::SetEcho(false);
    // The journal is shared static state; lines left by an earlier test would fail the final loop.
    Log::ClearJournal();
    RegisterGameTypes();
    MemoryStore store;
    Engine engine;
    engine.SetStore(&store);
    ContentDb db(GR_SOURCE_CONTENT, engine);
    EXPECT_NO_THROW(db.ValidateAll());
    ASSERT_NO_THROW(engine.LoadSceneNow(0));
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_NO_THROW(DataManager::Instance().GameData());
    // Stricter than errors alone: a warning fails too.
    for (const LogLine& line : Log::Journal()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace shipped_content_test
