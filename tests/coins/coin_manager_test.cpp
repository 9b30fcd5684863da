// The wallet: every change is stored at once and announced once, with no bounds of its own.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "game_fixture.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"

namespace coin_manager_test {

// Drives the wallet inside a loaded scene and checks one change from several sides: the balance in
// memory, the number of announcements, the text of the menu's counter and the value in the save
// file. SetUp registers its listener only after the scene has loaded and run a frame, so
// announcements made before that are not counted. Saved() opens a second store on the same file at
// each call, so a balance held only in memory would not pass.
class CoinManagerTest : public GameFixture {
protected:
    CoinManagerTest() : GameFixture(kGameplay, 0.01) {}
    void SetUp() override {
        Load();
        Frames(1);
        CoinManager::Instance().onCoinChange.Register([this] { ++announced; });
    }
    CoinWidget& menuCounter() { return Find<CoinWidget>("Canvas/Menu/Coins"); }
    // What a fresh start of the game would read from the save file.
    int32_t Saved() { return SqliteStore(folder.Path() / "save.db").GetInt("COINS").value_or(0); }

    int announced = 0;
};

TEST_F(CoinManagerTest, AFreshInstallShowsNoCoins) {
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value(), 0);
    EXPECT_EQ(menuCounter().coinText->text, "0");
    // Showing a balance of 0 must not write the key.
    EXPECT_FALSE(save.HasKey("COINS"));
}

// The rows run in order on one wallet, each starting from the balance the row before left: 500
// less 30 gives 470, and spending 475 of that gives 0, not -5.
TEST_F(CoinManagerTest, EveryChangeIsStoredAndAnnouncedOnce) {
    CoinManager& wallet = CoinManager::Instance();
    struct Change {
        const char* name;
        std::function<void()> apply;
        int32_t balance;
        const char* shown;
    };
    const Change changes[] = {
        {"EarnCoins(100)", [&] { wallet.EarnCoins(100); }, 100, "100"},
        // The balance never goes below nothing: a spend beyond it stops at 0.
        {"SpendCoins()", [&] { wallet.SpendCoins(); }, 0, "0"},
        {"EarnCoins()", [&] { wallet.EarnCoins(); }, 500, "500"},
        {"EarnCoins(-30)", [&] { wallet.EarnCoins(-30); }, 470, "470"},
        {"SpendCoins(475)", [&] { wallet.SpendCoins(475); }, 0, "0"},
        {"EarnCoins(0)", [&] { wallet.EarnCoins(0); }, 0, "0"},
    };
    int expectedAnnouncements = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // Counted for every row, even the last, where earning 0 leaves the balance at 0 but is
        // still announced.
        ++expectedAnnouncements;
        EXPECT_EQ(wallet.coinCurrency.Value(), change.balance);
        EXPECT_EQ(announced, expectedAnnouncements);
        EXPECT_EQ(Saved(), change.balance);
        EXPECT_EQ(menuCounter().coinText->text, change.shown);
    }
}

// Counting up during a reward is many changes of one, each restarting the counter's pop.
TEST_F(CoinManagerTest, TwentySingleCoinsRefreshTheCounterTwentyTimes) {
    CoinWidget& counter = menuCounter();
    const glm::vec3 popStart(glm::vec3(counter.scaleAnimation->FirstStart()));
    for (int i = 1; i <= 20; ++i) {
        Frames(5);  // the pop moves on
        // Without this check the comparison after the coin would also pass for a pop that never
        // moved.
        ASSERT_NE(counter.transform().localScale(), popStart);
        CoinManager::Instance().EarnCoins(1);
        EXPECT_EQ(counter.transform().localScale(), popStart) << "coin " << i;
        EXPECT_TRUE(counter.scaleAnimation->IsPlaying());
        EXPECT_EQ(counter.coinText->text, std::to_string(i));
    }
    EXPECT_EQ(announced, 20);
}

TEST_F(CoinManagerTest, TheBalanceSurvivesARestart) {
    CoinManager::Instance().EarnCoins(42);
    SqliteStore reopened(folder.Path() / "save.db");
    engine.SetStore(&reopened);
    engine.LoadSceneNow(kFlowScene);
    Frames(1);
    // Instance() is asked again here because the scene has been loaded anew since the coins were
    // earned.
    EXPECT_EQ(CoinManager::Instance().coinCurrency.Value(), 42);
    EXPECT_EQ(menuCounter().coinText->text, "42");
    // `reopened` dies with this test body, before the fixture does, so the engine must be pointed
    // back at the fixture's store.
    engine.SetStore(&save);
}

// Sums stop at 0 and at the 32-bit top instead of wrapping round to the other sign.
TEST_F(CoinManagerTest, SumsStopAtTheLimits) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    CoinManager& wallet = CoinManager::Instance();
    struct Case {
        int32_t balance;
        std::function<void()> apply;
        int32_t after;
    };
    // Each row sets its own balance, so their order is free. 2147483640 + 20 would pass the top by
    // 13. Spending kMin adds 2147483648, an amount int32_t cannot hold, so negating it first would
    // overflow. kMax + kMin is -1, which stops at 0.
    const Case cases[] = {
        {2147483640, [&] { wallet.EarnCoins(20); }, kMax},
        {kMax, [&] { wallet.EarnCoins(kMax); }, kMax},
        {kMax, [&] { wallet.SpendCoins(kMin); }, kMax},
        {10, [&] { wallet.EarnCoins(-20); }, 0},
        {0, [&] { wallet.SpendCoins(kMax); }, 0},
        {kMax, [&] { wallet.EarnCoins(kMin); }, 0},
        {kMax, [&] { wallet.EarnCoins(-1); }, kMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " -> " + std::to_string(c.after));
        wallet.coinCurrency.Value(c.balance);
        c.apply();
        EXPECT_EQ(wallet.coinCurrency.Value(), c.after);
        EXPECT_EQ(Saved(), c.after);
        EXPECT_EQ(menuCounter().coinText->text, std::to_string(c.after));
    }
}

}  // namespace coin_manager_test
