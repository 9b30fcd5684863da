// The failure tween plays each time the runner dies.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/scene/tween/tween_player.h"
#include "runner/player.h"
#include "track/play_fail.h"

namespace play_fail_test {

// Attaches a PlayFail to a banner with a 0.2 s tween and kills the runner in two runs, checking
// that the tween starts and later stops each time.
class PlayFailTest : public GameFixture {
protected:
    PlayFailTest() : GameFixture(kGameplay, 0.01) {}
};

TEST_F(PlayFailTest, TheFailTweenPlaysAtEveryDeath) {
    Load();
    Frames(1);
    GameObject* banner = GameObject::Create("FailBanner");
    TweenPlayer* tween = banner->AddComponent<TweenPlayer>();
    tween->tweens.emplace_back();
    tween->tweens.back().duration = 0.2f;
    banner->AddComponent<PlayFail>()->fail = tween;
    Frames(1);

    // The second pass shows that a tween which has played to its end starts again.
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        StartRun();
        Frames(5);
        EXPECT_FALSE(tween->IsPlaying());
        player().Die();
        // No frame runs after Die, so the tween must start within that call.
        EXPECT_TRUE(tween->IsPlaying());
        RunFor(0.3);
        EXPECT_FALSE(tween->IsPlaying());
        player().Reset();
    }
}

}  // namespace play_fail_test
