#pragma once
#include "platform/ref.h"
#include "platform/singleton.h"
#include "ui/ui_window.h"

class TextLabel;

// The victory screen: shows the reward and pays it.
class VictoryScreen : public SceneSingleton<VictoryScreen, UiWindow> {
public:
    Ref<GameObject> coinWidget;
    Ref<TextLabel> coinLabel;

    void Show() override;
    void EarnCoinsFromVictory(int value);
    void NoThanks();
    void TryGet80Coins() {}
    // 15 + 5 x the gem upgrade level.
    static int Reward();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
