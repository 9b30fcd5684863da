#pragma once
#include "platform/core/ref.h"
#include "platform/render/ui_shape.h"
#include "platform/scene/component.h"

class Image;
class TweenPlayer;

// A fold-out settings panel with the haptics, sound and music switches. Its tween opens it
// played forward and closes it played back; a toggle in mid-slide turns the panel back from
// where it is. The game is paused while the panel is open.
class SettingsWidget : public Component {
public:
    bool open = false;
    UiShape vibrationOn = UiShape::VibrationOn;
    UiShape vibrationOff = UiShape::VibrationOff;
    Ref<TweenPlayer> tweenAnimator;
    Ref<Image> vibrationIcon;
    Ref<Image> soundIcon;
    Ref<Image> musicIcon;

    void ToggleSettings();
    void ToggleVibration();
    void ToggleSound();
    void ToggleMusic();
    void SetupVibrationIcon();
    // Slide the panel without recording it as open or shut (authoring aids).
    void Open();
    void Close();
    // The game went to the background: a run in play is paused with the panel open, as the gear
    // pauses it, and stays so until the player shuts the panel. Anything else is left alone.
    void PauseForBackground();
    // Hidden with its screen while open: the panel folds away and the game runs on.
    void OnDisable() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
