#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class TextLabel;
class Button;
class PersistentInt;
class PlayerUpgradeManager;

// A menu button that shows an upgrade's level and price and buys it when pressed.
class UpgradeButton : public Component {
public:
    Ref<TextLabel> levelLabel;
    Ref<TextLabel> priceLabel;

    void Setup(PersistentInt& playerPref);
    void ShouldShow();
    void Show();
    void OnClick();
    void UpdateText();
    void UpdateButton();

    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Routine RefreshLater();
    Ref<PlayerUpgradeManager> _action;
    PersistentInt* currentUpgradeManager = nullptr;  // owned by _action's object
    Ref<Button> button;
};
