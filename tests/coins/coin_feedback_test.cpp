// Paying coins as images that fly into the counter: the whole payment is saved at once, and the
// counter shows one more per arrival; coins that find no idle image are shown at once.
#include <gtest/gtest.h>

#include <vector>

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "game_fixture.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"

namespace coin_feedback_test {

class CoinFeedbackTest : public GameFixture {
protected:
    CoinFeedbackTest() : GameFixture(kGameplay, 0.01) {}
    // `pool` coin images, built on the first frame.
    void StartWithPool(int pool) {
        Load();
        Find<CoinFeedback>("Canvas/CoinLayer").quantity = pool;
        Frames(1);
        CoinManager::Instance().onCoinChange.Register([this] {
            int32_t now = Shown();
            steps.push_back(now - last);
            if (now > last) arrivals.push_back(Time::time());
            last = now;
        });
    }
    CoinFeedback& feedback() { return CoinFeedback::Instance(); }
    static int32_t Balance() { return CoinManager::Instance().coinCurrency.Value(); }
    // What the menu's counter shows.
    int32_t Shown() { return std::stoi(Find<CoinWidget>("Canvas/Menu/Coins").coinText->text); }
    void Pay(int coins) { CoinManager::Instance().EarnCoinFromPosition(coins, {0.0f, 120.0f, 0.0f}, false); }
    void RunUntilLanded() {
        ASSERT_TRUE(RunUntil([&] { return feedback().InFlight() == 0; }, 3.0));
    }
    int Singles() const {
        int n = 0;
        for (int32_t step : steps) n += step == 1 ? 1 : 0;
        return n;
    }

    int32_t last = 0;
    std::vector<int32_t> steps;
    std::vector<double> arrivals;
};

TEST_F(CoinFeedbackTest, ThePaymentIsSavedAtOnceAndShownCoinByCoin) {
    StartWithPool(30);
    Pay(20);
    EXPECT_EQ(feedback().InFlight(), 20);
    EXPECT_EQ(Balance(), 20) << "saved whole before anything flies";
    EXPECT_EQ(Saved("COINS"), 20);
    EXPECT_EQ(Shown(), 0);
    RunUntilLanded();
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(Shown(), 20);
    std::vector<int32_t> expected(21, 1);
    expected[0] = 0;  // the payment itself, with every coin still to land
    EXPECT_EQ(steps, expected);
}

struct PayCase {
    const char* name;
    int pool;
    int first;
    int second;  // paid while the first is in flight; 0 for none
    int flying;  // images in flight after the requests
    int paid;
};

void PrintTo(const PayCase& c, std::ostream* out) { *out << c.name; }

class Payments : public CoinFeedbackTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Payments, CoinsWithoutAnIdleImageAreShownAtOnce) {
    const PayCase& c = GetParam();
    StartWithPool(c.pool);
    Pay(c.first);
    Frames(3);
    if (c.second > 0) Pay(c.second);
    EXPECT_EQ(feedback().InFlight(), c.flying);
    EXPECT_EQ(Balance(), c.paid);
    EXPECT_EQ(Saved("COINS").value_or(0), c.paid);
    EXPECT_EQ(Shown(), c.paid - c.flying);
    RunUntilLanded();
    EXPECT_EQ(Balance(), c.paid);
    EXPECT_EQ(Shown(), c.paid);
    EXPECT_EQ(Singles(), c.flying) << "one step of one per landed coin";
}

INSTANTIATE_TEST_SUITE_P(Pools, Payments,
                         ::testing::Values(PayCase{"MoreThanThePool", 30, 35, 0, 30, 35},
                                           PayCase{"SecondWhileTwentyFly", 30, 20, 20, 30, 40},
                                           PayCase{"NoPool", 0, 20, 0, 0, 20}, PayCase{"Nothing", 30, 0, 0, 0, 0},
                                           PayCase{"Negative", 30, -5, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Coin i flies 0.01 x i s longer than coin 0, so they land one after another.
TEST_F(CoinFeedbackTest, CoinsLandInTurnFromTheirFlightTime) {
    StartWithPool(30);
    const double paid = Time::time();
    Pay(20);
    RunUntilLanded();
    ASSERT_EQ(arrivals.size(), 20u);
    EXPECT_NEAR(arrivals.front() - paid, 0.5, 0.025);
    EXPECT_NEAR(arrivals.back() - paid, 0.69, 0.025);
    for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_GE(arrivals[i], arrivals[i - 1]);
}

// The counter the flights aim at is refreshed again after the wallet's own announcement;
// any other counter only hears the announcement.
TEST_F(CoinFeedbackTest, TheAimedCounterIsRefreshedOnceMorePerCoin) {
    StartWithPool(30);
    CoinWidget& aimed = *feedback().coinWidget;
    CoinWidget& menu = Find<CoinWidget>("Canvas/Menu/Coins");
    GameObject::FindByPath("Canvas/Victory")->SetActive(true);  // its first frame registers it with the wallet
    Frames(1);
    ASSERT_EQ(CoinManager::Instance().onCoinChange.Count(), 5u) << "two counters, two upgrade buttons and this test";
    CoinManager::Instance().onCoinChange.Register([&] {
        aimed.coinText->SetText("stale");
        menu.coinText->SetText("stale");
    });
    Pay(1);
    RunUntilLanded();
    EXPECT_EQ(aimed.coinText->text, "1");
    EXPECT_EQ(menu.coinText->text, "stale");
}

}  // namespace coin_feedback_test
