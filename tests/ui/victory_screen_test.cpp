// The victory screen of the shipped game: whatever is pressed and however fast, a won level
// pays once and never nothing, a watched video four times, and every text fits the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "ui/game_manager.h"
#include "ui/label_fit.h"
#include "ui/menu_screen.h"
#include "ui/rewarded_video_popup.h"
#include "ui/shipped_game.h"
#include "ui/victory_screen.h"

namespace victory_screen_test {

// The shipped game won on level 1 with the victory screen up, at a given screen size.
class ShippedVictory : public ShippedGame {
public:
    ShippedVictory(bool editor, glm::ivec2 size = {1080, 1920}, int gemUpgrade = 1) : ShippedGame(editor, size, gemUpgrade) {
        Frames(240);  // past the wait before a rewarded video is available
        MenuScreen::Instance().StartGame();
        Frames(10);
        GameManager::Instance().Victory();
        Frames(1);
    }
};

enum class Press { Claim, Video, Watched, Closed };

struct PayCase {
    const char* name;
    bool editor;  // rewarded videos exist only inside the authoring tool
    std::vector<Press> presses;
    int times;  // the reward paid, in rewards
};

void PrintTo(const PayCase& c, std::ostream* out) { *out << c.name; }

class Pays : public ::testing::TestWithParam<PayCase> {};

TEST_P(Pays, OnceAndNeverNothing) {
    const PayCase& c = GetParam();
    ShippedVictory game(c.editor);
    VictoryScreen& screen = VictoryScreen::Instance();
    const int reward = screen.reward;
    ASSERT_GT(reward, 0);
    EXPECT_EQ(screen.coinLabel->text, "+" + std::to_string(reward));
    EXPECT_EQ(screen.videoButton->activeSelf(), c.editor) << "the video is offered only where one can play";
    const int before = game.Coins();
    for (Press press : c.presses) {
        if (press == Press::Claim) game.Tap("Canvas/Victory/Claim");
        if (press == Press::Video) game.Tap("Canvas/Victory/Video");
        if (press == Press::Watched) RewardedVideoPopup::Instance().Success();
        if (press == Press::Closed) RewardedVideoPopup::Instance().Fail();
        game.Frames(press == Press::Closed ? 60 : 1);  // a popup's close fades out
    }
    game.Frames(60 * 4);  // every coin lands
    EXPECT_EQ(game.Coins() - before, c.times * reward);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::MENU);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Pays,
    ::testing::Values(PayCase{"Claim", false, {Press::Claim}, 1},
                      PayCase{"DoubleTapOnClaim", false, {Press::Claim, Press::Claim}, 1},
                      PayCase{"VideoSpotOnADeviceIsNotAControl", false, {Press::Video, Press::Claim}, 1},
                      PayCase{"VideoWatched", true, {Press::Video, Press::Watched}, 4},
                      PayCase{"VideoClosedThenClaim", true, {Press::Video, Press::Closed, Press::Claim}, 1},
                      PayCase{"ClaimThenVideo", true, {Press::Claim, Press::Video}, 1},
                      PayCase{"VideoWatchedThenClaim", true, {Press::Video, Press::Watched, Press::Claim}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

class Fits : public ::testing::TestWithParam<glm::ivec2> {};

// Every text of the screen fits its own rectangle and every control lies on the screen, with
// a reward of four digits (and the video's four times that).
TEST_P(Fits, EveryTextAndControlFitsTheScreen) {
    ShippedVictory game(true, GetParam(), 400);
    ASSERT_GE(VictoryScreen::Instance().reward, 1000);
    game.Frames(60);  // the titles have popped to their full size
    GameObject& screen = *GameObject::FindByPath("Canvas/Victory");
    const glm::vec2 canvas = GameObject::FindByPath("Canvas")->GetComponent<Canvas>()->SizeFor(GetParam());
    LabelFit::Expect(screen, canvas, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Fits,
                         ::testing::Values(glm::ivec2{390, 844}, glm::ivec2{1080, 1920}, glm::ivec2{1536, 2048},
                                           glm::ivec2{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

class Lands : public ::testing::TestWithParam<glm::ivec2> {};

// The claimed coins end their flight on the counter's coin, wherever the screen's shape puts
// that counter.
TEST_P(Lands, CoinsLandOnTheCounterTheyCredit) {
    ShippedVictory game(false, GetParam());
    game.Frames(60);
    const glm::vec2 icon = GameObject::FindByPath("Canvas/Victory/Coins/Icon")->GetComponent<RectTransform>()->CanvasRect().center();
    const RectTransform::Rect counter = GameObject::FindByPath("Canvas/Victory/Coins")->GetComponent<RectTransform>()->CanvasRect();
    const glm::vec2 menuIcon = GameObject::FindByPath("Canvas/Menu/Coins/Icon")->GetComponent<RectTransform>()->CanvasRect().center();
    EXPECT_LT(glm::distance(icon, menuIcon), 1.0f) << "the menu's counter stands where the victory's did";
    game.Tap("Canvas/Victory/Claim");

    std::vector<GameObject*> coins;
    const Transform& layer = GameObject::FindByPath("Canvas/CoinLayer")->transform();
    for (int i = 0; i < layer.childCount(); ++i) coins.push_back(&layer.GetChild(i).gameObject());
    std::vector<glm::vec2> last(coins.size());
    std::vector<bool> flew(coins.size(), false);
    int landed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        for (size_t i = 0; i < coins.size(); ++i) {
            if (coins[i]->activeSelf()) {
                last[i] = coins[i]->GetComponent<RectTransform>()->CanvasRect().center();
                flew[i] = true;
            } else if (flew[i]) {
                flew[i] = false;
                ++landed;
                // On its last frame in flight the coin image (70 across) touches the counter, near
                // the counter's own coin.
                const glm::vec2 half(35.0f);
                const bool onCounter = glm::all(glm::greaterThanEqual(last[i] + half, counter.min)) &&
                                       glm::all(glm::lessThanEqual(last[i] - half, counter.max()));
                EXPECT_TRUE(onCounter) << "coin " << i << " ended at " << last[i].x << ", " << last[i].y << "; counter " << counter.min.x << ", " << counter.min.y << " .. " << counter.max().x << ", " << counter.max().y;
                EXPECT_LT(glm::distance(last[i], icon), 90.0f) << "coin " << i;
            }
        }
        game.Frames(1);
    }
    EXPECT_EQ(landed, VictoryScreen::Instance().reward);
}

INSTANTIATE_TEST_SUITE_P(Screens, Lands,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{390, 844}, glm::ivec2{1536, 2048}, glm::ivec2{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace victory_screen_test
