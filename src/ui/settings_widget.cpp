#include "ui/settings_widget.h"

#include "feedback/vibration_manager.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_shape_names.h"

void SettingsWidget::ToggleSettings() {
    if (open) {
        tweenAnimator->PlayBackward();
    } else {
        tweenAnimator->PlayForward();
        SetupVibrationIcon();
    }
    open = !open;
}

void SettingsWidget::ToggleVibration() {
    VibrationManager& vibration = VibrationManager::Instance();
    vibration.useVibration = !vibration.useVibration;
    SetupVibrationIcon();
}

void SettingsWidget::SetupVibrationIcon() {
    vibrationIcon->shape = VibrationManager::Instance().useVibration ? vibrationOn : vibrationOff;
}

void SettingsWidget::Open() { tweenAnimator->PlayForward(); }

void SettingsWidget::Close() { tweenAnimator->PlayBackward(); }

void SettingsWidget::Describe(Fields& f) {
    f.Add("open", &SettingsWidget::open)
        .Add("vibrationOn", &SettingsWidget::vibrationOn)
        .Add("vibrationOff", &SettingsWidget::vibrationOff)
        .Add("tweenAnimator", &SettingsWidget::tweenAnimator)
        .Add("vibrationIcon", &SettingsWidget::vibrationIcon);
}

void SettingsWidget::Methods(MethodTable& m) {
    m.Add("ToggleSettings", &SettingsWidget::ToggleSettings)
        .Add("ToggleVibration", &SettingsWidget::ToggleVibration)
        .Add("SetupVibrationIcon", &SettingsWidget::SetupVibrationIcon)
        .Add("Open", &SettingsWidget::Open)
        .Add("Close", &SettingsWidget::Close);
}
