// The haptics switch, reached from the settings popup and from the fold-out settings panel.
#include <gtest/gtest.h>

#include "feedback/sound_manager.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/core/engine_fixture.h"
#include "platform/render/ui_shape.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "ui/popup_manager.h"
#include "ui/popup_scene.h"
#include "ui/settings_popup.h"
#include "ui/settings_widget.h"
#include "ui/ui_types.h"

namespace settings_test {

constexpr float kSlide = 300.0f;  // the panel's tween slides it this far right in 0.2 s

class SettingsTest : public EngineFixture {
protected:
    // Builds the fold-out panel by hand: one object carries the rectangle, the tween that moves it
    // and the widget, and a child carries the icon. The widget is given its tween and icon before
    // the first frame runs.
    SettingsTest() {
        RegisterGameTypes();
        GameObject* panelObject = GameObject::Create("Panel");
        panelRect = panelObject->AddComponent<RectTransform>();
        TweenPlayer* slide = panelObject->AddComponent<TweenPlayer>();
        Tween tween;
        tween.kind = TweenKind::AnchoredPosition;
        tween.from = glm::vec4(0.0f);
        tween.to = glm::vec4(kSlide, 0.0f, 0.0f, 0.0f);
        tween.duration = 0.2f;
        slide->tweens.push_back(tween);
        panel = panelObject->AddComponent<SettingsWidget>();
        panel->tweenAnimator = slide;
        panelIcon = GameObject::Create("Icon", &panelObject->transform())->AddComponent<Image>();
        panel->vibrationIcon = panelIcon;
        Frames(1);
    }

    // Queues the popup and runs a frame before it is expected on screen. A switch that has changed
    // elsewhere is read again on this path, so tests also use it to refresh the popup's icons.
    void ShowSettingsPopup() {
        scene.settings->AddPopupToQueue();
        Frames(1);
        ASSERT_TRUE(PopupScene::Shown(*scene.settings));
    }
    float PanelX() const { return panelRect->anchoredPosition.x; }
    // Fires one strong vibration and returns the whole length of the haptics journal, not the
    // increase. In the test below the first call gives 0 because the switch is off, and the second
    // gives 1 because the first added nothing.
    size_t HapticsAfterOneKill() {
        VibrationManager::Instance().StrongVibration();
        return engine.journal().Channel("haptics").size();
    }

    // Members are built before the constructor body runs, so the popup and the services it needs
    // are there when the panel is put together.
    PopupScene scene;
    SettingsWidget* panel = nullptr;
    RectTransform* panelRect = nullptr;
    Image* panelIcon = nullptr;
};

TEST_F(SettingsTest, ThePopupsSwitchStopsAndRestoresHaptics) {
    ShowSettingsPopup();
    EXPECT_EQ(scene.settingsIcon->shape, UiShape::VibrationOn);

    scene.settings->ToggleVibration();
    EXPECT_FALSE(VibrationManager::Instance().useVibration);
    EXPECT_EQ(scene.settingsIcon->shape, UiShape::VibrationOff);
    EXPECT_EQ(HapticsAfterOneKill(), 0u);

    scene.settings->ToggleVibration();
    EXPECT_TRUE(VibrationManager::Instance().useVibration);
    EXPECT_EQ(scene.settingsIcon->shape, UiShape::VibrationOn);
    EXPECT_EQ(HapticsAfterOneKill(), 1u);
}

TEST_F(SettingsTest, BothViewsFlipTheSameSwitchAndEachReadsItAfreshOnlyWhenItRefreshes) {
    panel->ToggleSettings();  // open
    EXPECT_EQ(panelIcon->shape, UiShape::VibrationOn);
    ShowSettingsPopup();

    // The popup changes the shared switch and its own icon only. The panel's icon stays out of
    // date until the panel is next opened.
    scene.settings->ToggleVibration();
    EXPECT_FALSE(VibrationManager::Instance().useVibration);
    EXPECT_EQ(panelIcon->shape, UiShape::VibrationOn) << "the open panel does not watch the switch";

    panel->ToggleSettings();  // closing does not refresh
    EXPECT_EQ(panelIcon->shape, UiShape::VibrationOn);
    panel->ToggleSettings();  // opening does
    EXPECT_EQ(panelIcon->shape, UiShape::VibrationOff);

    // The panel's own toggle updates its icon at once, but now the popup, still on screen, is the
    // view left behind.
    panel->ToggleVibration();
    EXPECT_TRUE(VibrationManager::Instance().useVibration);
    EXPECT_EQ(panelIcon->shape, UiShape::VibrationOn);
    EXPECT_EQ(scene.settingsIcon->shape, UiShape::VibrationOff) << "the popup refreshes when it shows";

    // The popup must close and show again to reread the switch; merely staying open does not do
    // it.
    scene.settings->Close();
    ShowSettingsPopup();
    EXPECT_EQ(scene.settingsIcon->shape, UiShape::VibrationOn);
}

TEST_F(SettingsTest, OpenAndCloseSlideThePanelButLeaveItsRecordedState) {
    // `Open` and `Close` only play the slide. `open` is changed by `ToggleSettings`, which decides
    // by it which way to go, so the two can disagree, as here: the panel ends fully out while
    // `open` is false.
    panel->Open();
    EXPECT_FALSE(panel->open);
    EXPECT_EQ(panelIcon->shape, UiShape::Solid) << "Open does not refresh the icon";
    Frames(15);
    EXPECT_FLOAT_EQ(PanelX(), kSlide);

    // Recorded as shut, so the next toggle plays the opening again and records it as open.
    panel->ToggleSettings();
    EXPECT_TRUE(panel->open);
    EXPECT_TRUE(panel->tweenAnimator->IsPlaying());
    Frames(15);
    EXPECT_FLOAT_EQ(PanelX(), kSlide);

    // The reverse case: the panel slides back to 0 while `open` stays true from the toggle before.
    panel->Close();
    EXPECT_TRUE(panel->open);
    Frames(15);
    EXPECT_FLOAT_EQ(PanelX(), 0.0f);
}

TEST_F(SettingsTest, AToggleInMidSlideTurnsThePanelBackFromWhereItIs) {
    panel->ToggleSettings();
    // Five frames cover half of the 0.2 s slide, so the 15 frames used elsewhere are more than
    // enough to finish it.
    Frames(5);  // halfway open
    float halfway = PanelX();
    EXPECT_NEAR(halfway, kSlide / 2.0f, 1.0f);

    panel->ToggleSettings();
    EXPECT_FALSE(panel->open);
    Frames(1);
    EXPECT_LT(PanelX(), halfway);
    // One frame may move the panel back by less than 60 (300 / 5). A slide that restarted from an
    // end instead of from the current place would jump by about 150 and fail this check or the one
    // above.
    EXPECT_GT(PanelX(), halfway - kSlide / 5.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(PanelX(), 0.0f);
}

TEST_F(SettingsTest, SoundAndMusicSwitchesSilenceTheirSoundsAndShowTheirState) {
    Image* soundIcon = GameObject::Create("SoundIcon")->AddComponent<Image>();
    Image* musicIcon = GameObject::Create("MusicIcon")->AddComponent<Image>();
    // The icons must be assigned before the popup shows, because showing is when it sets their
    // shapes.
    scene.settings->soundIcon = soundIcon;
    scene.settings->musicIcon = musicIcon;
    ShowSettingsPopup();
    EXPECT_EQ(soundIcon->shape, UiShape::SoundOn);
    EXPECT_EQ(musicIcon->shape, UiShape::MusicOn);
    SoundManager& sound = SoundManager::Instance();
    auto heard = [&] { return engine.journal().Channel("audio").size(); };

    scene.settings->ToggleSound();
    EXPECT_EQ(soundIcon->shape, UiShape::SoundOff);
    // The count is taken after the switch is off, and the three ways of playing a sound must leave
    // it unchanged. Once sound is on again, a single click adds exactly one entry.
    size_t before = heard();
    sound.PlayAudio("hit", sound.transform());
    sound.PlayAudioWithPitch("blip", 1.0f, 0.05f, 2.0f, 0.5f);
    sound.PlayClick();
    EXPECT_EQ(heard(), before);
    scene.settings->ToggleSound();
    sound.PlayClick();
    EXPECT_EQ(heard(), before + 1);

    scene.settings->ToggleMusic();
    EXPECT_EQ(musicIcon->shape, UiShape::MusicOff);
    EXPECT_FALSE(sound.useMusic);
    // Sound was flipped twice and is stored as 1, while music was flipped once and is stored as 0:
    // each switch has its own key.
    EXPECT_EQ(store.GetInt("MUSIC"), 0);
    EXPECT_EQ(store.GetInt("SOUND"), 1);
}

// A fresh service reads what the player chose last; until then the authored value holds.
TEST_F(SettingsTest, EverySwitchIsReadBackByTheNextStart) {
    // No key exists until the first flip, which is what lets an untouched switch keep its authored
    // value.
    EXPECT_FALSE(store.HasKey("VIBRATION"));
    scene.settings->ToggleVibration();
    scene.settings->ToggleSound();
    EXPECT_EQ(store.GetInt("VIBRATION"), 0);
    EXPECT_EQ(store.GetInt("SOUND"), 0);

    // New services over the same store play the part of the next start: they have no link to the
    // first ones except the saved values.
    auto* vibration = GameObject::Create("NextVibration")->AddComponent<VibrationManager>();
    auto* sound = GameObject::Create("NextSound")->AddComponent<SoundManager>();
    EXPECT_FALSE(vibration->useVibration);
    EXPECT_FALSE(sound->useSound);
    EXPECT_TRUE(sound->useMusic) << "never flipped";
}

// The panel of the play screen pauses the game while it is open; a time effect started
// meanwhile takes hold once the panel shuts.
TEST_F(SettingsTest, ThePanelPausesTheGameWhileItIsOpen) {
    auto* clock = GameObject::Create("Clock")->AddComponent<TimeManager>();
    panel->ToggleSettings();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const double gameTime = Time::time();
    Frames(20);
    // Exact equality holds because a time scale of 0 adds nothing to game time, however many
    // frames run.
    EXPECT_EQ(Time::time(), gameTime);
    // Asked for during the pause, the slowdown to 0.5 must not lift it. It is kept, and becomes
    // the time scale as soon as the panel shuts.
    clock->SmallStop(0.1f, 0.5f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "still paused";

    panel->ToggleSettings();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    panel->ToggleSettings();
    // Deactivating the panel has to release the pause just as a toggle does, otherwise game time
    // would stay at 0 with no panel left to close.
    panel->gameObject().SetActive(false);  // its screen went away with the panel open
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->open);
}

}  // namespace settings_test
