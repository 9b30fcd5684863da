#pragma once
#include "platform/ref.h"
#include "ui/ui_window.h"

class TextLabel;

// The victory screen: shows the reward and pays it.
class VictoryScreen : public UiWindow {
public:
    static inline Ref<VictoryScreen> instance;
    Ref<GameObject> coinWidget;
    Ref<TextLabel> coinLabel;

    void Awake() override { instance = this; }
    void Show() override;
    void EarnCoinsFromVictory(int value);
    void NoThanks();
    void TryGet80Coins() {}
    // 15 + 5 x the gem upgrade level.
    static int Reward();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
