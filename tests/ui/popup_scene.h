#pragma once
// The scene parts the settings and rewarded-video tests share: the ad manager, and a popup
// manager with the settings popup (and its haptics icon) and the rewarded-video popup, both
// authored hidden. Built into the current engine; the manager's first frame hides them all.
class AdManager;
class GameObject;
class Image;
class PopupManager;
class RewardedVideoPopup;
class SettingsPopup;
class UiPopup;

struct PopupScene {
    PopupScene();

    // Shown: active and not fading.
    static bool Shown(const UiPopup& popup);

    AdManager* ads = nullptr;
    PopupManager* manager = nullptr;
    SettingsPopup* settings = nullptr;
    Image* settingsIcon = nullptr;
    RewardedVideoPopup* rewarded = nullptr;
};
