/*
 * Registers the coin classes by name, with Component as their base, in the one registry that
 * TypeRegistry::Get returns.
 */
#include "coins/coins_types.h"

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "platform/scene/type_registration.h"

void RegisterCoinsTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<CoinManager, Component>("CoinManager");
    r.Component<CoinWidget, Component>("CoinWidget");
    r.Component<CoinFeedback, Component>("CoinFeedback");
}
