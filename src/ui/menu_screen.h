#pragma once
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "ui/ui_window.h"

class TextLabel;
class UpgradeButton;
class LevelManager;
class Player;

// The menu: shows the level about to be played, prepares a fresh run of it on every show,
// and starts the run on a tap outside its controls.
class MenuScreen : public SceneSingleton<MenuScreen, UiWindow> {
public:
    Ref<TextLabel> levelLabel;
    Ref<TextLabel> messageLabel;
    Ref<UpgradeButton> levelUpgrade;
    Ref<UpgradeButton> gemUpgrade;

    void Awake() override;
    void Show() override;
    void Update() override;
    void StartGame();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Ref<LevelManager> _levelManager;
    Ref<Player> _player;
    int64_t startedFrame_ = -1;
};
