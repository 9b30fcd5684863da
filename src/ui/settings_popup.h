#pragma once
#include "platform/core/ref.h"
#include "platform/render/ui_shape.h"
#include "platform/scene/singleton.h"
#include "ui/ui_popup.h"

class Image;

// The settings dialog: the haptics, sound and music switches, each with an icon showing its state.
class SettingsPopup : public SceneSingleton<SettingsPopup, UiPopup> {
public:
    Ref<Image> vibrationIcon;
    UiShape vibrationOn = UiShape::VibrationOn;
    UiShape vibrationOff = UiShape::VibrationOff;
    Ref<Image> soundIcon;
    Ref<Image> musicIcon;

    void Show() override;
    // The settings control: the popup shows once no other popup is shown and its turn comes.
    void AddPopupToQueue();
    void ToggleVibration();
    void ToggleSound();
    void ToggleMusic();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void SetupVibrationIcon();
};
