/*
 * Shows the wallet's balance minus the coins still in the air, and replays the pop animation on
 * each refresh. Refreshes come from CoinManager's onCoinChange and from direct calls by
 * CoinFeedback.
 */
#include "coins/coin_widget.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"

void CoinWidget::Start() {
    // Fills in the label at once; otherwise it would keep its authored text until the first
    // change.
    UpdateWidget();
    CoinManager::Instance().onCoinChange.Register(this, &CoinWidget::UpdateWidget);
}

void CoinWidget::UpdateWidget() {
    if (scaleAnimation) {
        // Rewinds first, so a change during a pop restarts it.
        scaleAnimation->PutAtTime(0.0f);
        scaleAnimation->PlayForward();
    }
    // The balance is saved whole when a reward is claimed; coins still flying to a counter are not shown yet.
    const int64_t flying = CoinFeedback::Exists() ? CoinFeedback::Instance().InFlight() : 0;
    // Spending while coins fly can leave fewer coins than are in the air: 3 minus 5 shows 0, not
    // -2.
    coinText->SetText(std::to_string(std::max<int64_t>(0, CoinManager::Instance().coinCurrency.Value() - flying)));
}

void CoinWidget::Describe(Fields& f) {
    f.Add("coinText", &CoinWidget::coinText)
        .Doc("shows the balance")
        .Add("scaleAnimation", &CoinWidget::scaleAnimation)
        .Doc("the pop played on every change");
}

void CoinWidget::Methods(MethodTable& m) { m.Add("UpdateWidget", &CoinWidget::UpdateWidget); }
