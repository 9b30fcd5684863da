#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render/ui_shape.h"

class Image;
class TweenPlayer;

// A fold-out settings panel with the haptics switch. Its tween opens it played forward and
// closes it played back; a toggle in mid-slide turns the panel back from where it is.
class SettingsWidget : public Component {
public:
    // Whether the panel is open, as far as ToggleSettings knows.
    bool open = false;
    UiShape vibrationOn = UiShape::VibrationOn;
    UiShape vibrationOff = UiShape::VibrationOff;
    Ref<TweenPlayer> tweenAnimator;
    Ref<Image> vibrationIcon;

    void ToggleSettings();
    void ToggleVibration();
    void SetupVibrationIcon();
    // Slide the panel without recording it as open or shut (authoring aids).
    void Open();
    void Close();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
