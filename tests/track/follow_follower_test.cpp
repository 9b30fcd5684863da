// The runner's hand-over from the end of one piece's path to the start of the next.
#include <gtest/gtest.h>

#include "data/chunk.h"
#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/physics/box_collider.h"
#include "runner/player.h"
#include "runner/player_control.h"

namespace {

class FollowFollowerTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frames(1);
        // Without its collider the runner passes the finish line and runs to the end of the track.
        player().playerControl->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    const TrackSpline* PathOf(size_t piece) { return Pieces().at(piece)->ChunkSpline.TryGet(); }
    // Runs until the runner is on the path of `piece`; it never stands at the end of the path
    // before, and starts the new one in the frame it leaves the old one.
    void ExpectHandOverTo(size_t piece) {
        const TrackSpline* before = follower().spline.TryGet();
        ASSERT_TRUE(RunUntil([&] {
            if (follower().spline.TryGet() != before) return true;
            EXPECT_LT(follower().percent, 1.0);
            return false;
        }, 200));
        EXPECT_EQ(follower().spline.TryGet(), PathOf(piece));
        EXPECT_EQ(follower().percent, 0.0);
        EXPECT_TRUE(follower().follow);
        EXPECT_NEAR(glm::distance(player().transform().position(), Pieces()[piece]->transform().position()), 0.0f, 1e-4f);
    }
};

TEST_F(FollowFollowerTest, AtTheEndOfAPathTheRunnerGoesOnAlongTheNextInTheSameFrame) {
    player().StartGame();
    ExpectHandOverTo(1);
    Frames(1);
    EXPECT_GT(follower().percent, 0.0);
    ExpectHandOverTo(2);
}

TEST_F(FollowFollowerTest, AfterTheLastPathNothingMoreHappens) {
    player().StartGame();
    ASSERT_TRUE(RunUntil([&] { return follower().spline.TryGet() == PathOf(2) && follower().percent >= 1.0; }, 8.0));
    const glm::vec3 end = player().transform().position();
    Frames(20);
    EXPECT_EQ(follower().spline.TryGet(), PathOf(2));
    EXPECT_EQ(follower().percent, 1.0);
    EXPECT_EQ(player().transform().position(), end);
}

TEST_F(FollowFollowerTest, EveryRebuildIsFollowedPieceByPieceWithoutSkipping) {
    for (int i = 0; i < 3; ++i) levels().GoToLevel();
    Frames(1);
    player().StartGame();
    ExpectHandOverTo(1);
    ExpectHandOverTo(2);
}

}  // namespace
