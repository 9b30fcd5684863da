#pragma once
#include "platform/scene/component.h"

// A small panel of developer tools on the menu. It exists only when the game runs as inside the
// authoring tool: anywhere else it switches its object off on its first frame and its tools do
// nothing, whoever calls them.
class DeveloperPanel : public Component {
public:
    static constexpr int kTestVideoReward = 50;

    void Start() override;

    // 500 coins more or less in the wallet.
    void EarnCoins();
    void SpendCoins();
    void DeletePrefs();
    // Sets the level counter and rebuilds the menu's level from it.
    void PlayLevel(int counter);
    // Requests a rewarded video whose reward is kTestVideoReward coins.
    void TestRewardedVideo();

    static void Methods(MethodTable& m);
};
