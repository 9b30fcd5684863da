#include "ui/settings_popup.h"

#include "feedback/vibration_manager.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_shape_names.h"
#include "ui/popup_manager.h"

void SettingsPopup::Show() {
    UiPopup::Show();
    SetupVibrationIcon();
}

void SettingsPopup::AddPopupToQueue() { PopupManager::instance->AddPopupToQueue(this); }

void SettingsPopup::ToggleVibration() {
    VibrationManager& vibration = VibrationManager::Instance();
    vibration.useVibration = !vibration.useVibration;
    SetupVibrationIcon();
}

void SettingsPopup::SetupVibrationIcon() {
    vibrationIcon->shape = VibrationManager::Instance().useVibration ? vibrationOn : vibrationOff;
}

void SettingsPopup::Describe(Fields& f) {
    UiPopup::Describe(f);
    f.Add("vibrationIcon", &SettingsPopup::vibrationIcon)
        .Add("vibrationOn", &SettingsPopup::vibrationOn)
        .Add("vibrationOff", &SettingsPopup::vibrationOff);
}

void SettingsPopup::Methods(MethodTable& m) {
    m.Add("AddPopupToQueue", &SettingsPopup::AddPopupToQueue).Add("ToggleVibration", &SettingsPopup::ToggleVibration);
}
