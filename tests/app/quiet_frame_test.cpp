// A frame of ordinary running on the shipped content, with nothing happening but the run
// itself, allocates nothing.
#include <gtest/gtest.h>

#include "platform/core/allocation_counter.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"
#include "ui/game_manager.h"
#include "ui/ui_types.h"

namespace quiet_frame_test {

TEST(QuietFrameTest, RunningBetweenGatesAllocatesNothing) {
    Log::SetEcho(false);
    RegisterGameTypes();
    MemoryStore store;
    Engine engine;
    engine.SetStore(&store);
    engine.input().SetScreenSize({1080, 1920});
    ContentDb db(GR_SOURCE_CONTENT, engine);
    engine.LoadSceneNow(0);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    const glm::vec2 tap(540.0f, 600.0f);
    engine.input().Queue({InputState::EventKind::PointerDown, tap, {}});
    engine.input().Queue({InputState::EventKind::PointerUp, tap, {}});
    // The start of the run: the start screen leaves, the runner sets off.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60.0);
    ASSERT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME);

    // The first piece of level 1 is a straight run: half a second of it with no gate near.
    for (int frame = 0; frame < 30; ++frame) {
        const long before = AllocationCounter::Count();
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(AllocationCounter::Count() - before, 0) << "allocations in running frame " << frame;
    }
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME);
}

}  // namespace quiet_frame_test
