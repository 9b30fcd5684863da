/*
 * Slides a settings panel in and out and ties the game's pause to it. ToggleSettings is the main
 * path: it plays the tween, pauses or resumes, and flips the open flag. PauseForBackground reuses
 * it to open the panel during a run, while OnDisable undoes an open panel itself. The switches
 * live in the sound and vibration managers, and the icons are redrawn from them after each toggle.
 */
#include "ui/settings_widget.h"

#include "feedback/sound_manager.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/ui_shape_names.h"
#include "ui/game_manager.h"
#include "ui/settings_icons.h"

namespace {
// Scenes without time effects have nothing to pause.
void Pause(bool paused) {
    if (!TimeManager::Exists()) return;
    if (paused) TimeManager::Instance().Pause();
    else TimeManager::Instance().Resume();
}
}  // namespace

void SettingsWidget::ToggleSettings() {
    if (open) {
        tweenAnimator->PlayBackward();
        Pause(false);
    } else {
        tweenAnimator->PlayForward();
        // Redrawn on opening because the settings popup can change the same switches while this
        // panel is shut.
        SetupVibrationIcon();
        Pause(true);
    }
    // Flipped last, since the branches above choose by the old value.
    open = !open;
}

void SettingsWidget::PauseForBackground() {
    // An open panel must be left alone: ToggleSettings would shut it and resume the game. The test
    // that GameManager exists comes before the use of its instance below.
    if (open || !isActiveAndEnabled() || !GameManager::Exists()) return;
    if (GameManager::Instance().currentGameState != GameManager::GameState::INGAME) return;
    ToggleSettings();
}

void SettingsWidget::OnDisable() {
    // With the panel shut this widget holds no pause, so there is nothing to undo and Resume is
    // not called needlessly.
    if (!open) return;
    open = false;
    // An unset tween is tolerated here, unlike in ToggleSettings, so the game is resumed either
    // way.
    if (TweenPlayer* tween = tweenAnimator.TryGet()) tween->PlayBackward();
    // Without this the game would stay paused with its panel hidden along with the screen.
    Pause(false);
}

void SettingsWidget::ToggleSound() {
    SoundManager::Instance().ToggleSound();
    SetupVibrationIcon();
}

void SettingsWidget::ToggleMusic() {
    SoundManager::Instance().ToggleMusic();
    SetupVibrationIcon();
}

void SettingsWidget::ToggleVibration() {
    VibrationManager::Instance().ToggleVibration();
    SetupVibrationIcon();
}

// Redraws every icon, not just the vibration one, so a single call serves all the toggles. The
// vibration icon must be set.
void SettingsWidget::SetupVibrationIcon() {
    vibrationIcon->shape = VibrationManager::Instance().useVibration ? vibrationOn : vibrationOff;
    SettingsIcons::Refresh(soundIcon.TryGet(), musicIcon.TryGet());
}

// Moves the panel only: neither the open flag nor the pause changes, so the next ToggleSettings
// still acts on the old flag.
void SettingsWidget::Open() { tweenAnimator->PlayForward(); }

void SettingsWidget::Close() { tweenAnimator->PlayBackward(); }

void SettingsWidget::Describe(Fields& f) {
    f.Add("open", &SettingsWidget::open)
        .Doc("whether the panel is open, as far as ToggleSettings knows")
        .Add("vibrationOn", &SettingsWidget::vibrationOn)
        .Doc("the icon's shape while haptics are on")
        .Add("vibrationOff", &SettingsWidget::vibrationOff)
        .Doc("the icon's shape while haptics are off")
        .Add("tweenAnimator", &SettingsWidget::tweenAnimator)
        .Doc("forward opens the panel, backward closes it")
        .Add("vibrationIcon", &SettingsWidget::vibrationIcon)
        .Doc("shows the haptics switch")
        .Add("soundIcon", &SettingsWidget::soundIcon)
        .Doc("shows the sound switch")
        .Add("musicIcon", &SettingsWidget::musicIcon)
        .Doc("shows the music switch");
}

void SettingsWidget::Methods(MethodTable& m) {
    m.Add("ToggleSettings", &SettingsWidget::ToggleSettings)
        .Add("ToggleVibration", &SettingsWidget::ToggleVibration)
        .Add("ToggleSound", &SettingsWidget::ToggleSound)
        .Add("ToggleMusic", &SettingsWidget::ToggleMusic)
        .Add("SetupVibrationIcon", &SettingsWidget::SetupVibrationIcon)
        .Add("Open", &SettingsWidget::Open)
        .Add("Close", &SettingsWidget::Close);
}
