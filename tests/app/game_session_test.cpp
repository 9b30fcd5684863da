// The one way every runner starts the game: the store, the content with scene 0, and the
// sounds advancing inside the frame.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "feedback/time_manager.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/store/memory_store.h"
#include "runner/player.h"
#include "ui/menu_screen.h"
#include "ui/settings_widget.h"

namespace {

TEST(GameSessionTest, BuildsSceneZeroOnTheRunnersStoreAndAdvancesSoundsWithTheFrame) {
    Log::SetEcho(false);
    MemoryStore store;
    store.SetInt("COINS", 12);
    {
        GameSession session(3, store);
        session.StartSound(nullptr, GR_SOURCE_CONTENT);
        session.Load(std::string(GR_FIXTURES) + "/app_script");
        EXPECT_FALSE(session.engine().roots().empty());
        EXPECT_EQ(session.engine().store().GetInt("COINS"), 12);

        PlayingAudio coin = AudioToolkit::Play("coin");
        ASSERT_TRUE(coin.IsPlaying());
        int frames = 0;
        while (coin.IsPlaying() && frames < 600) {
            session.Frame(1.0 / 60.0);
            ++frames;
        }
        EXPECT_FALSE(coin.IsPlaying()) << "the sound never ended: the frame does not advance it";
        EXPECT_GT(frames, 1);
    }
    EXPECT_FALSE(AudioToolkit::Initialized());  // the session's sounds go with it
}

TEST(GameSessionTest, ContentThatDoesNotLoadIsAContentError) {
    Log::SetEcho(false);
    MemoryStore store;
    GameSession session(1, store);
    EXPECT_THROW(session.Load(std::string(GR_FIXTURES) + "/app_broken_reference"), ContentError);
}

// The page hidden, the window unfocused or iconified: a run pauses as the gear pauses it and
// stays paused on return; sound stops while away. On the menu nothing runs, so nothing opens.
TEST(GameSessionTest, GoingToTheBackgroundPausesARunUntilThePlayerResumesIt) {
    Log::SetEcho(false);
    MemoryStore store;
    GameSession session(1, store);
    auto backend = std::make_unique<SilentBackend>();
    SilentBackend* sound = backend.get();
    session.StartSound(std::move(backend), GR_SOURCE_CONTENT);
    session.Load(GR_SOURCE_CONTENT);
    for (int i = 0; i < 30; ++i) session.Frame(1.0 / 60.0);

    session.EnterBackground();
    EXPECT_TRUE(sound->suspended());
    EXPECT_FALSE(TimeManager::Instance().paused()) << "on the menu";
    session.LeaveBackground();
    EXPECT_FALSE(sound->suspended());

    GameObject::FindFirst<MenuScreen>()->StartGame();  // as a tap on the menu does
    for (int i = 0; i < 30; ++i) session.Frame(1.0 / 60.0);
    SettingsWidget* panel = GameObject::FindFirst<SettingsWidget>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(TimeManager::Instance().paused());
    session.EnterBackground();
    EXPECT_TRUE(panel->open);
    EXPECT_TRUE(TimeManager::Instance().paused());
    EXPECT_TRUE(sound->suspended());
    session.EnterBackground();  // told twice (unfocused, then iconified): the panel stays open
    EXPECT_TRUE(panel->open);

    session.LeaveBackground();
    EXPECT_FALSE(sound->suspended());
    const Transform& runner = Player::Instance().transform();
    const glm::vec3 before = runner.position();
    for (int i = 0; i < 60; ++i) session.Frame(1.0 / 60.0);
    EXPECT_TRUE(panel->open);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(runner.position(), before) << "the run waits for the player";

    panel->ToggleSettings();  // the player resumes
    for (int i = 0; i < 30; ++i) session.Frame(1.0 / 60.0);
    EXPECT_NE(runner.position(), before);
}

}  // namespace
