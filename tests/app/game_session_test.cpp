// The one way every runner starts the game: the store, the content with scene 0, and the
// sounds advancing inside the frame.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/content_error.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/store/memory_store.h"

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

}  // namespace
