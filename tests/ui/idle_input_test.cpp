// Input that must do nothing, on the shipped game: a control only acts while it is shown, a
// finished runner takes no steering, and nothing behind a dialog takes a tap. And TRY AGAIN is
// one tap from the failure back into a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "runner/player.h"
#include "runner/player_control.h"
#include "runner/player_upgrade_manager.h"
#include "ui/failed_screen.h"
#include "ui/game_manager.h"
#include "ui/in_game_screen.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/shipped_game.h"

namespace idle_input_test {

using State = GameManager::GameState;
using Kind = InputState::EventKind;

State CurrentState() { return GameManager::Instance().currentGameState; }
float SteerX() { return Player::Instance().playerControl->transform().localPosition().x; }
float DesiredX() { return Player::Instance().playerControl->desiredLocal().x; }
size_t Reports(ShippedGame& game) { return game.engine().journal().Channel("analytics").size(); }

// The menu's own spot for a tap that starts the run: the middle of the screen holds no control.
constexpr glm::vec2 kOnTheTrack{540.0f, 960.0f};

void StartRun(ShippedGame& game) {
    game.TapAt(kOnTheTrack);
    ASSERT_EQ(CurrentState(), State::INGAME);
}

// A run lost, the failure screen up and settled.
void Lose(ShippedGame& game) {
    StartRun(game);
    game.Frames(20);
    Player::Instance().Die();
    for (int i = 0; i < 300 && PlaytimeController::instance()->currentScreen.TryGet() != FailedScreen::instance().TryGet(); ++i) game.Frames(1);
    game.Frames(30);
    ASSERT_EQ(CurrentState(), State::FAILED);
}

// A touch drag along the bottom of the screen, clear of every control.
void Drag(ShippedGame& game, float from, float to) {
    game.engine().input().Queue({Kind::TouchBegin, {from, 300.0f}, {}});
    game.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        game.engine().input().Queue({Kind::TouchMove, {from + (to - from) * static_cast<float>(i) / 10.0f, 300.0f}, {}});
        game.Frames(1);
    }
    game.engine().input().Queue({Kind::TouchEnd, {to, 300.0f}, {}});
    game.Frames(2);
}

struct IdleCase {
    const char* name;
    std::function<void(ShippedGame&)> setUp;  // brings the game to the moment
    std::function<void(ShippedGame&)> act;    // the input that must change nothing
    State state;                              // the state before and after it
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class DoesNothing : public ::testing::TestWithParam<IdleCase> {};

TEST_P(DoesNothing, NoPurchaseNoStartNoSteeringNoReport) {
    const IdleCase& c = GetParam();
    ShippedGame game(false, {1080, 1920}, 1, 1000, 1);  // level 2, where the shop opens, and coins for it
    game.Frames(60);  // the upgrade buttons take taps half a second after the menu shows
    ASSERT_TRUE(GameObject::FindByPath("Canvas/Menu/WeaponUpgrade")->activeSelf());
    c.setUp(game);
    ASSERT_EQ(CurrentState(), c.state);
    PlayerUpgradeManager& shop = PlayerUpgradeManager::Instance();
    const int coins = game.Coins(), weapon = shop.currentWeaponUpgradeLevel.Value(), gems = shop.currentGemUpgradeLevel.Value();
    const size_t reports = Reports(game);
    const float steer = SteerX(), desired = DesiredX();

    c.act(game);
    EXPECT_EQ(CurrentState(), c.state);
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(shop.currentWeaponUpgradeLevel.Value(), weapon);
    EXPECT_EQ(shop.currentGemUpgradeLevel.Value(), gems);
    EXPECT_EQ(Reports(game), reports);
    EXPECT_EQ(DesiredX(), desired);
    if (c.state != State::INGAME) {
        EXPECT_NEAR(SteerX(), steer, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DoesNothing,
    ::testing::Values(
        IdleCase{"DragAfterTheFinish",
                 [](ShippedGame& game) {
                     StartRun(game);
                     game.Frames(20);
                     // As the finish piece ends a run: the runner stops and the run is won.
                     Player::Instance().playerFollower->follow = false;
                     Player::Instance().onVictory.Call();
                     game.Frames(30);
                 },
                 [](ShippedGame& game) { Drag(game, 300.0f, 800.0f); }, State::VICTORY},
        IdleCase{"TapOnTheFadingMenusUpgrade", StartRun,
                 [](ShippedGame& game) { game.Tap("Canvas/Menu/WeaponUpgrade"); }, State::INGAME},
        IdleCase{"TapBehindTheSettingsPopup",
                 [](ShippedGame& game) {
                     game.Tap("Canvas/Menu/Settings");
                     game.Frames(30);
                 },
                 [](ShippedGame& game) {
                     game.Tap("Canvas/Menu/WeaponUpgrade");
                     game.TapAt(kOnTheTrack);
                     Drag(game, 300.0f, 800.0f);
                 },
                 State::MENU},
        IdleCase{"SecondTapOnTheFadingTryAgain",
                 [](ShippedGame& game) {
                     Lose(game);
                     game.Tap("Canvas/Failed/Retry");
                 },
                 [](ShippedGame& game) { game.Tap("Canvas/Failed/Retry"); }, State::INGAME}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TryAgain, OneTapStartsTheRebuiltLevel) {
    ShippedGame game(false);
    game.Frames(60);
    Lose(game);
    std::vector<GameObject*> before;
    for (const auto& piece : GameObject::FindByPath("GameLevel")->children()) before.push_back(piece.get());

    game.Tap("Canvas/Failed/Retry");
    EXPECT_EQ(CurrentState(), State::INGAME);
    EXPECT_EQ(PlaytimeController::instance()->currentScreen.TryGet(), InGameScreen::instance().TryGet());
    EXPECT_EQ(Player::Instance().currentPlayerState, PlayerState::Alive);
    EXPECT_TRUE(Player::Instance().playerFollower->follow);
    const auto& reports = game.engine().journal().Channel("analytics");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back()["status"], "start");
    const ObjectList& after = GameObject::FindByPath("GameLevel")->children();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i].get(), before[i]) << "piece " << i << " was not rebuilt";

    const glm::vec3 start = Player::Instance().transform().position();
    game.Frames(30);
    EXPECT_GT(glm::distance(Player::Instance().transform().position(), start), 1.0f) << "the runner runs";
}

}  // namespace idle_input_test
