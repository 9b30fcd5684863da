#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "ui/ui_window.h"

class TextLabel;

// The victory screen: shows the reward of the won level and pays it exactly once. Every
// control on it pays: the claim control the reward, the video control four times the reward
// when a rewarded video is watched through (the claim stays if it is not).
class VictoryScreen : public SceneSingleton<VictoryScreen, UiWindow> {
public:
    Ref<GameObject> coinWidget;
    Ref<TextLabel> coinLabel;
    Ref<GameObject> videoButton;
    Ref<TextLabel> videoLabel;
    Ref<TextLabel> breakdownLabel;
    int32_t reward = 0;
    bool paid = false;

    void Show() override;
    void Update() override;
    // Pays the reward (once) and returns to the menu.
    void EarnCoinsFromVictory(int value);
    // The old skip control: it pays too, so no press throws a win away.
    void NoThanks();
    // Plays a rewarded video for four times the reward; without one, pays the reward.
    void TryGet80Coins();
    // 15 + 5 x the gem upgrade level.
    static int BaseReward();
    // What the runner's final level adds to the base: 4 x its square root, rounded, so a
    // stronger finish pays more without a big head start breaking the shop's prices.
    static int LevelBonus(int finalLevel);
    // The multiplier of the ladder step that won the level, 1 at a plain finish.
    static int Multiplier();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void Pay(int64_t coins);
};
