// The upgrade shop on the menu: prices, purchases, the buttons' state, and what a purchase
// changes at once (the standing runner) and later (the next reward).
#include <gtest/gtest.h>

#include <limits>

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"
#include "runner/player_upgrade_manager.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/upgrade_button.h"
#include "ui/victory_screen.h"

namespace player_upgrade_manager_test {

// Tests on this fixture prepare the save first, load, and then press the real buttons, reading
// results from the coin balance, the save and the labels. Anything put in the save after Load
// comes too late to be the starting state.
class UpgradeTest : public GameFixture {
protected:
    UpgradeTest() : GameFixture(kGameplay, 0.01) {}
    // A player who has won a level and holds `coins`, on the menu after its refresh.
    void OnTheMenuWith(int coins) {
        // Level 1 stands for one victory, without which the upgrade buttons stay hidden. Both
        // values are written before Load so that the game starts from them.
        save.SetInt("Level", 1);
        save.SetInt("COINS", coins);
        Load();
        Frames(1);
        RunFor(0.6);
    }
    UpgradeButton& weapon() { return Find<UpgradeButton>("Canvas/Menu/WeaponUpgrade"); }
    UpgradeButton& gem() { return Find<UpgradeButton>("Canvas/Menu/GemUpgrade"); }
    // The pressable Button sits on the same object as the UpgradeButton, which holds the labels.
    static Button& ButtonOf(UpgradeButton& b) { return *b.GetComponent<Button>(); }
    static int32_t Coins() { return CoinManager::Instance().coinCurrency.Value(); }
    static void ExpectShows(UpgradeButton& b, const std::string& level, const std::string& price) {
        EXPECT_EQ(b.levelLabel->text, level);
        EXPECT_EQ(b.priceLabel->text, price);
    }
};

// Sets the manager's own level through a reference and asks for the price each time. For level 40
// that is 40 x 10 + 10 = 410.
TEST_F(UpgradeTest, EachLevelCostsTenTimesItselfPlusTen) {
    Load();
    Frames(1);
    PersistentInt& level = PlayerUpgradeManager::Instance().currentWeaponUpgradeLevel;
    for (auto [value, price] : {std::pair{1, 20}, std::pair{2, 30}, std::pair{5, 60}, std::pair{40, 410}}) {
        level.Value(value);
        EXPECT_EQ(PlayerUpgradeManager::Instance().Cost(level), price) << value;
    }
}

// The shop appears on the menu only once a level has been won.
TEST_F(UpgradeTest, ButtonsAreHiddenUntilTheFirstVictory) {
    Load();
    Frames(1);
    EXPECT_FALSE(weapon().gameObject().activeSelf());
    EXPECT_FALSE(gem().gameObject().activeSelf());

    // Plays a real run to its end instead of declaring the victory, so the count of won levels
    // rises the way it does in play.
    StartRun();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().currentGameState == GameManager::GameState::VICTORY; }, 20.0))
        << "the finish piece wins the level\n" << Problems();
    EXPECT_EQ(LevelManager::Instance().Level(), 1);
    // Leaves the victory screen without claiming the reward, which leads back to the menu where
    // the buttons now show.
    VictoryScreen::instance()->NoThanks();
    Frames(1);
    EXPECT_TRUE(weapon().gameObject().activeSelf());
    EXPECT_TRUE(gem().gameObject().activeSelf());
    ExpectShows(weapon(), "LEVEL 1", "20");
    ExpectShows(gem(), "LEVEL 1", "20");
}

// One press with a given balance. The flag bought serves twice: it is the button's expected state
// before the press and tells whether the level rises. At level 1 the price is 20, so left is coins
// - 20 when bought and coins otherwise.
struct PurchaseCase {
    int coins;
    bool bought;
    int left;
};

class WeaponPurchases : public UpgradeTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(WeaponPurchases, TheWeaponButtonBuysWhatTheCoinsAllow) {
    const PurchaseCase& c = GetParam();
    OnTheMenuWith(c.coins);
    EXPECT_EQ(ButtonOf(weapon()).interactable, c.bought);
    // Haptics are compared as a difference, so pulses from loading and showing the menu do not
    // count.
    int light = Haptics("LightImpact");
    ButtonOf(weapon()).interactable = true;  // a press reaches the button either way
    ButtonOf(weapon()).Click();
    EXPECT_EQ(Coins(), c.left);
    // A refused purchase may leave no saved level at all, and a missing one counts as level 1.
    EXPECT_EQ(save.GetInt("WEAPON_UPGRADE").value_or(1), c.bought ? 2 : 1);
    ExpectShows(weapon(), c.bought ? "LEVEL 2" : "LEVEL 1", c.bought ? "30" : "20");
    // The press has to refresh the button by itself, since it was switched on by force above. It
    // ends up off in each case: 5 and 0 coins are below the new price of 30, and 19 is below the
    // old one of 20.
    EXPECT_FALSE(ButtonOf(weapon()).interactable);
    EXPECT_EQ(CountLog(LogLevel::Info, {"NEW VALUE -> 2"}), c.bought ? 1 : 0);
    EXPECT_EQ(Haptics("LightImpact") - light, c.bought ? 1 : 0);
}

// The balances sit around the price of 20: more than enough, exactly enough, and one coin short.
INSTANTIATE_TEST_SUITE_P(Coins, WeaponPurchases,
                         ::testing::Values(PurchaseCase{25, true, 5}, PurchaseCase{20, true, 0}, PurchaseCase{19, false, 19}));

// Both buttons follow the balance as it changes, whoever changes it: a purchase, coins landing
// from a flight, coins paid or spent by anything else, with no new show of the menu.
TEST_F(UpgradeTest, BothButtonsFollowTheBalance) {
    // The weapon upgrade costs 20 and leaves 5 coins. From here on the gem still costs 20 while
    // the weapon costs 30, so the two buttons can differ.
    OnTheMenuWith(25);
    ButtonOf(weapon()).Click();
    ASSERT_EQ(Coins(), 5);
    EXPECT_FALSE(ButtonOf(weapon()).interactable);
    EXPECT_FALSE(ButtonOf(gem()).interactable) << "5 coins cannot buy the gem upgrade either";
    ExpectShows(gem(), "LEVEL 1", "20");

    // The steps build on each other from a balance of 5: 5 + 15 = 20 buys the gem alone, 19 buys
    // nothing, 19 + 11 = 30 buys either one, and 0 buys nothing. A changed delta shifts each
    // balance after it.
    const struct {
        const char* change;
        int delta;      // coins earned (or spent, below zero)
        bool flies;     // the coins fly to the counter first
        bool gem, weapon;  // interactable afterwards; the weapon now costs 30
    } steps[] = {{"a flight of 15", 15, true, true, false},
                 {"one spent", -1, false, false, false},
                 {"eleven earned", 11, false, true, true},
                 {"all spent", -30, false, false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        if (step.flies) CoinManager::Instance().EarnCoinFromPosition(step.delta, glm::vec3(0.0f), false);
        else if (step.delta > 0) CoinManager::Instance().EarnCoins(step.delta);
        else CoinManager::Instance().SpendCoins(-step.delta);
        // Long enough for the flying coins to land; the balance is judged after that, not at
        // take-off.
        RunFor(2.0);
        EXPECT_EQ(ButtonOf(gem()).interactable, step.gem) << Coins() << " coins";
        EXPECT_EQ(ButtonOf(weapon()).interactable, step.weapon) << Coins() << " coins";
    }
}

// Level 4 costs 50, so 100 coins leave 50. Level 5 is the first threshold, so this one purchase
// has to change the body, the number, the size and both level counters without a run being
// started.
TEST_F(UpgradeTest, AWeaponPurchaseResetsTheStandingRunner) {
    save.SetInt("WEAPON_UPGRADE", 4);
    OnTheMenuWith(100);
    PlayerLevel& level = playerLevel();
    ASSERT_EQ(level.currentLevel, 4);
    ASSERT_EQ(level.currentPlayerBody.TryGet(), level.bodies[0].TryGet());
    int medium = Haptics("MediumImpact");
    ButtonOf(weapon()).Click();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(level.currentLevel, 5);
    EXPECT_EQ(level.instantLevel, 5);
    EXPECT_EQ(level.currentPlayerBody.TryGet(), level.bodies[1].TryGet());
    EXPECT_TRUE(level.bodies[1]->gameObject().activeSelf());
    EXPECT_FALSE(level.bodies[0]->gameObject().activeSelf());
    EXPECT_EQ(level.levelLabel->text, "5");
    EXPECT_FLOAT_EQ(level.transform().localScale().x, PlayerLevel::ScaleFor(5));
    EXPECT_EQ(Haptics("MediumImpact"), medium + 1);
}

// The parameter tells whether a gem upgrade is bought before the run.
class Rewards : public UpgradeTest, public ::testing::WithParamInterface<bool> {};

// The victory screen pays 15 + 5 x the gem level and the bonus of the runner's level (4 at
// level 1), and its reward control pays what it shows.
TEST_P(Rewards, AGemPurchaseRaisesTheNextReward) {
    const bool buyGem = GetParam();
    // Exactly the price of the first gem upgrade, so the run starts with 0 coins after buying and
    // with 20 otherwise.
    OnTheMenuWith(20);
    if (buyGem) ButtonOf(gem()).Click();
    // Gem level 1 gives 15 + 5 = 20 and level 2 gives 15 + 10 = 25; the bonus of 4 makes 24 or 29.
    const int reward = (buyGem ? 25 : 20) + VictoryScreen::LevelBonus(1);
    // Read after the purchase, so the difference at the end holds the reward and not the price
    // paid.
    const int32_t before = Coins();

    StartRun();
    Frames(1);
    GameManager::Instance().Victory();
    Frames(1);
    VictoryScreen& victory = *VictoryScreen::instance();
    EXPECT_EQ(victory.coinLabel->text, "+" + std::to_string(reward));
    Find<Button>("Canvas/Victory/Claim").Click();
    EXPECT_EQ(PlaytimeController::instance()->currentScreen.TryGet(), MenuScreen::instance().TryGet()) << "paid, then back to the menu";
    // The reward flies to the counter, so the balance is final once no coin is in flight.
    ASSERT_TRUE(RunUntil([] { return CoinFeedback::Instance().InFlight() == 0; }, 3.0));
    EXPECT_EQ(Coins(), before + reward);
}

INSTANTIATE_TEST_SUITE_P(GemLevel, Rewards, ::testing::Bool());

// Saved upgrade levels outside 1..kMaxLevel, and levels at the top: a purchase pays at most the balance, never
// raises it, and the price never wraps round.
struct LimitCase {
    const char* name;
    int32_t savedLevel;
    int32_t coins;
    int32_t levelAfter;
    int32_t coinsAfter;
};

// GoogleTest finds this by its name and signature and prints the case's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class PurchaseLimits : public UpgradeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PurchaseLimits, APurchaseNeverRaisesTheBalance) {
    const LimitCase& c = GetParam();
    save.SetInt("WEAPON_UPGRADE", c.savedLevel);
    OnTheMenuWith(c.coins);
    // Switches the button on by force, so the purchase itself has to refuse at the top level and
    // not merely the greyed-out button.
    ButtonOf(weapon()).interactable = true;
    ButtonOf(weapon()).Click();
    EXPECT_EQ(PlayerUpgradeManager::Instance().currentWeaponUpgradeLevel.Value(), c.levelAfter);
    EXPECT_EQ(Coins(), c.coinsAfter);
    // States the rule apart from the table, so a wrong number in a row cannot hide a balance that
    // went up.
    EXPECT_LE(Coins(), c.coins);
    EXPECT_EQ(save.GetInt("COINS"), c.coinsAfter);
}

constexpr int32_t kTop = PlayerUpgradeManager::kMaxLevel;
// Being constexpr, this does not compile if kMaxLevel is raised so far that its price overflows an
// int32_t.
constexpr int32_t kTopPrice = kTop * 10 + 10;

// A saved -17 counts as level 1: the purchase costs 20, leaving 80 of 100, and reaches level 2.
// One below the top costs (kTop - 1) x 10 + 10, which is kTopPrice - 10, hence the + 10. At or
// above the top nothing is sold, and a larger saved level reads as kTop. The names become part of
// the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Levels, PurchaseLimits,
    ::testing::Values(LimitCase{"NegativeLevelReadsAsOne", -17, 100, 2, 80},
                      LimitCase{"MostNegativeLevel", std::numeric_limits<int32_t>::min(), 100, 2, 80},
                      LimitCase{"BelowTheTop", kTop - 1, std::numeric_limits<int32_t>::max(), kTop,
                                std::numeric_limits<int32_t>::max() - kTopPrice + 10},
                      LimitCase{"AtTheTop", kTop, std::numeric_limits<int32_t>::max(), kTop,
                                std::numeric_limits<int32_t>::max()},
                      LimitCase{"AboveTheTop", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                                kTop, std::numeric_limits<int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten times the largest int32_t does not fit the type, so for a level without an upper limit Cost
// has to stop at the largest value. A wrapped price could be negative, and paying it would add
// coins.
TEST_F(UpgradeTest, PricesAtTheTopLevelFitTheBalance) {
    Load();
    Frames(1);
    PersistentInt& level = PlayerUpgradeManager::Instance().currentWeaponUpgradeLevel;
    level.Value(kTop);
    EXPECT_EQ(PlayerUpgradeManager::Instance().Cost(level), kTopPrice);
    PersistentInt unbounded("UNBOUNDED", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerUpgradeManager::Instance().Cost(unbounded), std::numeric_limits<int32_t>::max());
}

}  // namespace player_upgrade_manager_test
