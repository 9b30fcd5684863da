/*
 * Builds the shared scene in code: the ad manager, then both popups hidden under one parent, and
 * last the popup manager on that parent, so that it finds them below it. The struct holds plain
 * pointers to objects it does not delete, so they are usable only while the engine's scene lives.
 */
#include "ui/popup_scene.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/ui_group.h"
#include "ui/ad_manager.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video_popup.h"
#include "ui/settings_popup.h"

namespace {
template <class T>
T* AddPopup(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    // Deactivated before the popup component is added, so the popup is hidden from the start.
    object->SetActive(false);
    T* popup = object->AddComponent<T>();
    popup->canvasGroup = object->AddComponent<UiGroup>();
    return popup;
}
}  // namespace

PopupScene::PopupScene() {
    ads = GameObject::Create("Ads")->AddComponent<AdManager>();
    GameObject* popups = GameObject::Create("Popups");
    settings = AddPopup<SettingsPopup>(*popups, "Settings");
    settingsIcon = GameObject::Create("Icon", &settings->transform())->AddComponent<Image>();
    settings->vibrationIcon = settingsIcon;
    rewarded = AddPopup<RewardedVideoPopup>(*popups, "RewardedVideo");
    manager = popups->AddComponent<PopupManager>();
}

bool PopupScene::Shown(const UiPopup& popup) { return popup.gameObject().activeSelf() && !popup.hide; }
