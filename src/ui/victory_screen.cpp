/*
 * Works out the coins for a win once, when the screen shows, and pays them once. The reward is a
 * base plus a level bonus, times the finish line's multiplier; Show stores it and fills the labels
 * from it. The buttons all end in Pay, directly or through a rewarded video, and the first payment
 * sets `paid`, which blocks the rest. Upgrade level 3, final level 25 and a multiplier of 3 give
 * (30 + 20) x 3 = 150 coins, or 600 with the video.
 */
#include "ui/victory_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "coins/coin_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_position.h"
#include "runner/player.h"
#include "runner/player_level.h"
#include "runner/player_upgrade_manager.h"
#include "track/finish_line.h"
#include "ui/ad_manager.h"
#include "ui/playtime_controller.h"

namespace {
// The text passed to the ad manager and the field descriptions also say four times, so change them
// together.
constexpr int kVideoFactor = 4;

// Sums are made in 64 bits and cut to the 32-bit range here: a reward of 600,000,000 times 4
// becomes 2,147,483,647 instead of overflowing.
int32_t Clamped(int64_t coins) {
    return static_cast<int32_t>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// 15 coins at upgrade level 0, and 5 more for each level.
int VictoryScreen::BaseReward() { return 15 + 5 * PlayerUpgradeManager::Instance().currentGemUpgradeLevel.Value(); }

// Grows with the square root, so higher levels add less and less: level 25 gives 20, level 100
// gives 40. A negative level counts as 0, and level 10 rounds from 12.65 to 13.
int VictoryScreen::LevelBonus(int finalLevel) {
    return static_cast<int>(std::lround(4.0 * std::sqrt(static_cast<double>(std::max(finalLevel, 0)))));
}

int VictoryScreen::Multiplier() {
    if (!FinishLine::Exists()) return 1;
    const FinishLine& line = FinishLine::Instance();
    // At least 1, so the multiplier can never wipe out or reduce the reward.
    return line.activateMultiplier ? std::max(1, line.wonNumber) : 1;
}

void VictoryScreen::Show() {
    // Runs onShow's listeners too, before the new reward is worked out below.
    UiWindow::Show();
    const PlayerLevel* level = Player::Exists() ? Player::Instance().playerLevel.TryGet() : nullptr;
    const int finalLevel = level ? level->instantLevel : 0;
    const int base = BaseReward();
    const int bonus = LevelBonus(finalLevel);
    const int multiplier = Multiplier();
    reward = Clamped((static_cast<int64_t>(base) + bonus) * multiplier);
    paid = false;
    coinLabel->SetGain(reward);
    if (breakdownLabel) {
        // Formatted in place into the label's own text, as the finish is the busiest frame.
        char made[96];
        const int length = multiplier > 1
                               ? std::snprintf(made, sizeof made, "(%d + %d FOR LEVEL %d) x%d", base, bonus, finalLevel, multiplier)
                               : std::snprintf(made, sizeof made, "%d + %d FOR LEVEL %d", base, bonus, finalLevel);
        // snprintf returns the length the full text would have had, or a negative number on
        // failure. The clamp keeps the copy to the 95 characters that fit, or to none.
        breakdownLabel->text.assign(made, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof made) - 1)));
    }
    if (videoLabel) videoLabel->SetGain(Clamped(static_cast<int64_t>(reward) * kVideoFactor));
    // Sets the video button for the first frame instead of leaving it to the next update.
    Update();
}

void VictoryScreen::Update() {
    UiWindow::Update();
    // Once paid the controls stay as they were while the screen fades, inert, so a hurried
    // second tap lands on them rather than on the menu coming up beneath.
    if (videoButton && !paid) videoButton->SetActive(AdManager::Exists() && AdManager::Instance().HasRewardedVideo());
}

void VictoryScreen::Pay(int64_t coins) {
    if (paid) return;
    // Set before the coins are handed out, so a call that comes back here during the payment does
    // nothing.
    paid = true;
    CoinManager::Instance().EarnCoinFromPosition(Clamped(coins), UiPosition::Get(coinWidget->transform()), false);
    PlaytimeController::instance()->LoadMenuWindow();
}

// The argument is ignored; the sum is the one fixed in Show.
void VictoryScreen::EarnCoinsFromVictory(int) { Pay(reward); }

void VictoryScreen::NoThanks() { Pay(reward); }

void VictoryScreen::TryGet80Coins() {
    if (paid) return;
    // With no video to offer, the press still pays the plain reward.
    if (!AdManager::Exists() || !AdManager::Instance().HasRewardedVideo()) {
        Pay(reward);
        return;
    }
    // The callback may run after the screen is gone, so it holds a reference it can test; in that
    // case nothing is paid.
    Ref<VictoryScreen> self = this;
    AdManager::Instance().ShowRewardedVideo(
        [self] {
            // If the plain reward was taken in the meantime, Pay ignores this call.
            if (VictoryScreen* screen = self.TryGet()) screen->Pay(static_cast<int64_t>(screen->reward) * kVideoFactor);
        },
        "four times the victory reward");
}

void VictoryScreen::Describe(Fields& f) {
    f.Add("coinWidget", &VictoryScreen::coinWidget)
        .Doc("the coin counter shown with the reward")
        .Add("coinLabel", &VictoryScreen::coinLabel)
        .Doc("shows the reward")
        .Add("videoButton", &VictoryScreen::videoButton)
        .Doc("shown while unpaid only if a rewarded video is available")
        .Add("videoLabel", &VictoryScreen::videoLabel)
        .Doc("the video's reward, '+' and four times the reward")
        .Add("breakdownLabel", &VictoryScreen::breakdownLabel)
        .Doc("how the reward was made: base, level bonus, step; none to leave it out")
        .Show("reward", &VictoryScreen::reward)
        .Doc("coins this win pays, fixed when the screen shows")
        .Show("paid", &VictoryScreen::paid)
        .Doc("set by the first payment; later presses do nothing");
}

void VictoryScreen::Methods(MethodTable& m) {
    m.Add("EarnCoinsFromVictory", &VictoryScreen::EarnCoinsFromVictory)
        .Add("NoThanks", &VictoryScreen::NoThanks)
        .Add("TryGet80Coins", &VictoryScreen::TryGet80Coins);
}
