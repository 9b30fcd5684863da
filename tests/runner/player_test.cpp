// The runner's hub: forward movement, death, revival and reset, and the body's animator.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/scene/anim/animator.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_control.h"
#include "runner/player_controller.h"
#include "runner/player_level.h"

namespace {

// Every test on this fixture starts from a loaded scene that has already run one frame.
// PlayerControllerTest further down has no such SetUp, because each of its tests picks its own
// scene.
class PlayerTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frames(1);
    }
    // Looks the body up afresh on each call, so a test that resets the runner reads the animator
    // of the body current at that moment and not one kept from before.
    Animator& body() { return *player().CurrentPlayerBody()->animator; }
    // The path is the place of the bodies in the scene's hierarchy, and the result is dereferenced
    // at once, so i has to name a body that exists there.
    GameObject& Body(int i) { return *GameObject::FindByPath("Runner/Steer/Level/Body" + std::to_string(i)); }
};

// The rows run in order on one and the same runner, so each expectation depends on the rows above
// it. Revive shows this: after Die it leaves the runner standing, but called on a running one it
// leaves follow on. Moving or inserting a row can change what later rows should expect.
TEST_F(PlayerTest, EachOperationSetsStateSwitchFollowerAndSteering) {
    const struct {
        const char* operation;
        // A pointer to member, called below as (player().*step.call)(). It fits operations that
        // take no argument and return nothing.
        void (Player::*call)();
        PlayerState state;
        // Two separate switches of the follower: follow says whether it should move, followerOn
        // whether the component is enabled. StopGame clears the first and leaves the second on;
        // Die clears both, and the steering with them.
        bool follow, followerOn, steeringOn;
    } steps[] = {
        {"StartGame", &Player::StartGame, PlayerState::Alive, true, true, true},
        {"StopGame", &Player::StopGame, PlayerState::Alive, false, true, true},
        {"StartGame", &Player::StartGame, PlayerState::Alive, true, true, true},
        {"Die", &Player::Die, PlayerState::Dead, false, false, false},
        {"Revive", &Player::Revive, PlayerState::Alive, false, true, true},
        {"StartGame", &Player::StartGame, PlayerState::Alive, true, true, true},
        {"Revive", &Player::Revive, PlayerState::Alive, true, true, true},
        {"Die", &Player::Die, PlayerState::Dead, false, false, false},
        {"Reset", &Player::Reset, PlayerState::Alive, false, true, true},
    };
    // As created: alive, standing, following and steering on.
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
    EXPECT_FALSE(follower().follow);
    EXPECT_TRUE(follower().enabled());
    EXPECT_TRUE(player().playerControl->enabled());
    for (const auto& step : steps) {
        (player().*step.call)();
        EXPECT_EQ(player().currentPlayerState, step.state) << step.operation;
        EXPECT_EQ(follower().follow, step.follow) << step.operation;
        EXPECT_EQ(follower().enabled(), step.followerOn) << step.operation;
        EXPECT_EQ(player().playerControl->enabled(), step.steeringOn) << step.operation;
    }
}

// IsDead is read straight after Die, so Die has to set it without waiting for a frame. Running is
// read one frame after each change.
TEST_F(PlayerTest, TheBodyRunsWhileTheSwitchIsOnAndStaysDownAfterDeath) {
    player().StartGame();
    Frames(1);
    EXPECT_TRUE(body().GetBool("Running"));
    player().Die();
    EXPECT_TRUE(body().GetBool("IsDead"));
    Frames(1);
    EXPECT_FALSE(body().GetBool("Running"));
    player().StartGame();  // a dead runner's follower is off, so it goes nowhere
    const glm::vec3 at = player().transform().position();
    Frames(10);
    // Exact equality is meant here: ten frames must not move the dead runner by even a rounding
    // error.
    EXPECT_EQ(player().transform().position(), at);
}

// The callback stores the state it sees while it runs, so comparing with a one-element list checks
// two things at once: onDie fired exactly once, and the state was already Dead by then.
TEST_F(PlayerTest, DeathAnnouncesItselfOnceTheRunnerIsDown) {
    std::vector<PlayerState> seen;
    player().onDie.Register([&] { seen.push_back(player().currentPlayerState); });
    player().Die();
    EXPECT_EQ(seen, std::vector<PlayerState>{PlayerState::Dead});
}

// The order is the reverse of a state change followed by its event: listeners of onReset still see
// Dead, and the runner is Alive again when Reset returns. A listener that reads the state relies
// on this.
TEST_F(PlayerTest, ResetAnnouncesItselfBeforeRevivingAndLeavesTheRunnerFreshOnTheCentreLine) {
    player().StartGame();
    Frames(20);
    // Pushes the steered part off the centre line by hand, so that the zero position expected
    // after Reset proves that Reset moved it back.
    player().playerControl->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    player().Die();
    Frames(1);
    std::vector<PlayerState> seen;
    player().onReset.Register([&] { seen.push_back(player().currentPlayerState); });

    player().Reset();
    EXPECT_EQ(seen, std::vector<PlayerState>{PlayerState::Dead});
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
    EXPECT_FALSE(follower().follow);
    EXPECT_TRUE(player().playerControl->enabled());
    EXPECT_EQ(player().playerControl->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Body(0).activeSelf());
    EXPECT_FALSE(Body(1).activeSelf());
    EXPECT_FALSE(body().GetBool("IsDead"));
    Frames(1);
    EXPECT_FALSE(body().GetBool("Running"));
}

TEST_F(PlayerTest, InitGivesTheFollowerTheConfiguredSpeed) {
    EXPECT_EQ(follower().followSpeed, 10.0f);  // authored 1 on the template, 10 in the gameplay record
}

// PlayerController: keeps a runner the scene has, or makes one from its template.
class PlayerControllerTest : public GameFixture {
protected:
    // Walks the objects of the running engine, so it counts runners whoever made them. The tests
    // need this as well as currentPlayer, which can name a single runner and would not reveal a
    // second one.
    static int Runners() {
        int n = 0;
        Engine::Current().ForEachObject([&](GameObject& o) { n += o.GetComponent<Player>() ? 1 : 0; });
        return n;
    }
};

// A runner that belongs to the scene goes away with it, so after the second load there is none
// left and the controller logs the error.
TEST_F(PlayerControllerTest, ASceneWithARunnerKeepsItAndLosesItOnTheNextLoad) {
    Load("scenes/controller_keeps_runner.json");
    EXPECT_EQ(Runners(), 1);
    Player* runner = GameObject::FindByPath("Runner")->GetComponent<Player>();
    EXPECT_EQ(PlayerController::instance()->currentPlayer.TryGet(), runner);
    // The runner keeps its own place; one made from the template would stand at the origin, as the
    // next test shows.
    EXPECT_EQ(runner->transform().position(), glm::vec3(3, 0, 7));

    Load("scenes/controller_alone.json");
    EXPECT_EQ(Runners(), 0);
    EXPECT_EQ(CountLog(LogLevel::Error, {"No Player in the scene"}), 1);
}

// The scene loaded second is the one that logs an error in the other two tests. Here it must stay
// quiet, because the runner made for the first scene is still alive.
TEST_F(PlayerControllerTest, ASceneWithoutARunnerGetsOneFromTheTemplateThatSurvivesLoads) {
    Load("scenes/controller_makes_runner.json");
    ASSERT_EQ(Runners(), 1);
    Player* made = PlayerController::instance()->currentPlayer.TryGet();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(made->transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(made->gameObject().activeInHierarchy());
    EXPECT_EQ(CountLog(LogLevel::Error), 0) << JournalText();

    Load("scenes/controller_alone.json");
    EXPECT_EQ(Runners(), 1);
    // Comparing the pointer rules out a runner that was destroyed and replaced by a new one, which
    // the count of one alone would let through.
    EXPECT_EQ(PlayerController::instance()->currentPlayer.TryGet(), made);
    EXPECT_EQ(CountLog(LogLevel::Error), 0) << JournalText();
}

// Starts with the bare scene, so no runner can be left from an earlier load. The controller has to
// report the lack and leave currentPlayer empty.
TEST_F(PlayerControllerTest, NoRunnerAndNoTemplateIsLogged) {
    Load("scenes/controller_alone.json");
    EXPECT_EQ(Runners(), 0);
    EXPECT_FALSE(PlayerController::instance()->currentPlayer);
    EXPECT_EQ(CountLog(LogLevel::Error, {"No Player in the scene"}), 1);
}

}  // namespace
