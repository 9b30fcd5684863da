/*
 * Keeps a counter's text equal to the wallet's balance, once at Start and then on each
 * onCoinChange call.
 */
#include "coins/coin_widget.h"

#include "coins/coin_manager.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/text_label.h"

void CoinWidget::Start() {
    UpdateWidget();
    CoinManager::Instance().onCoinChange.Register(this, &CoinWidget::UpdateWidget);
}

void CoinWidget::UpdateWidget() {
    if (scaleAnimation) {
        // Rewinding first lets the pop start over when coins land faster than it plays. The
        // animation may be left unset; coinText is used without a check.
        scaleAnimation->PutAtTime(0.0f);
        scaleAnimation->PlayForward();
    }
    coinText->SetText(std::to_string(CoinManager::Instance().coinCurrency.Value()));
}

void CoinWidget::Describe(Fields& f) {
    f.Add("coinText", &CoinWidget::coinText)
        .Doc("shows the balance")
        .Add("scaleAnimation", &CoinWidget::scaleAnimation)
        .Doc("the pop played on every change");
}

void CoinWidget::Methods(MethodTable& m) { m.Add("UpdateWidget", &CoinWidget::UpdateWidget); }
