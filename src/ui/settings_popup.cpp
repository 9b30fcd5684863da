/*
 * Shows the three settings switches in a queued dialog. Each toggle changes the state held by the
 * vibration or sound manager and then redraws the icons from it, so the popup keeps no copy of a
 * switch that could fall out of step. Opening goes through the popup manager's queue.
 */
#include "ui/settings_popup.h"

#include "feedback/sound_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/ui_shape_names.h"
#include "ui/popup_manager.h"
#include "ui/settings_icons.h"

void SettingsPopup::Show() {
    UiPopup::Show();
    // The switches may have changed while the popup was hidden, for the settings widget toggles
    // the same managers.
    SetupVibrationIcon();
}

// Only files the request; PopupManager's Update calls Show later.
void SettingsPopup::AddPopupToQueue() { PopupManager::instance()->AddPopupToQueue(this); }

void SettingsPopup::ToggleVibration() {
    VibrationManager::Instance().ToggleVibration();
    SetupVibrationIcon();
}

void SettingsPopup::ToggleSound() {
    SoundManager::Instance().ToggleSound();
    SetupVibrationIcon();
}

void SettingsPopup::ToggleMusic() {
    SoundManager::Instance().ToggleMusic();
    SetupVibrationIcon();
}

// Redraws all three icons, which is why the sound and music toggles call it too. The vibration
// icon must be set; the other two may be empty.
void SettingsPopup::SetupVibrationIcon() {
    vibrationIcon->shape = VibrationManager::Instance().useVibration ? vibrationOn : vibrationOff;
    SettingsIcons::Refresh(soundIcon.TryGet(), musicIcon.TryGet());
}

void SettingsPopup::Describe(Fields& f) {
    f.Add("vibrationIcon", &SettingsPopup::vibrationIcon)
        .Doc("shows the haptics switch")
        .Add("vibrationOn", &SettingsPopup::vibrationOn)
        .Doc("the icon's shape while haptics are on")
        .Add("vibrationOff", &SettingsPopup::vibrationOff)
        .Doc("the icon's shape while haptics are off")
        .Add("soundIcon", &SettingsPopup::soundIcon)
        .Doc("shows the sound switch")
        .Add("musicIcon", &SettingsPopup::musicIcon)
        .Doc("shows the music switch");
}

void SettingsPopup::Methods(MethodTable& m) {
    m.Add("AddPopupToQueue", &SettingsPopup::AddPopupToQueue).Add("ToggleVibration", &SettingsPopup::ToggleVibration)
        .Add("ToggleSound", &SettingsPopup::ToggleSound)
        .Add("ToggleMusic", &SettingsPopup::ToggleMusic);
}
