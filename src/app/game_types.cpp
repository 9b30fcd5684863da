/*
 * Fills the type registry with the game's records and components, after the platform's own types.
 * Each line ties a C++ type to a string name, and a component also states its base and, for three
 * of them, an order number. The work is done on the first call and later calls return at once.
 * Within the list, a game class that serves as a base comes before the classes built on it.
 */
#include "app/game_types.h"

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "data/chunk.h"
#include "data/data_manager.h"
#include "data/enemy_configuration_data.h"
#include "data/evolution_data.h"
#include "data/game_data.h"
#include "data/gameplay_data.h"
#include "data/level_data.h"
#include "data/level_palette.h"
#include "data/levels_data.h"
#include "data/materials_data.h"
#include "feedback/camera_follow.h"
#include "feedback/camera_shake.h"
#include "feedback/camera_shake_receiver.h"
#include "feedback/camera_shake_ui.h"
#include "feedback/effects_controller.h"
#include "feedback/level_up_energy.h"
#include "feedback/level_up_text_prefab.h"
#include "feedback/sound_manager.h"
#include "feedback/sound_pitch_updator.h"
#include "feedback/sprite_fog.h"
#include "feedback/text_fog.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "flow/level_manager.h"
#include "platform/platform_types.h"
#include "platform/type_registration.h"
#include "runner/gate.h"
#include "runner/gate_group.h"
#include "runner/gate_stickman.h"
#include "runner/gem_upgrade.h"
#include "runner/item_pickup.h"
#include "runner/level_upgrade.h"
#include "runner/look_at_camera.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_combat.h"
#include "runner/player_control.h"
#include "runner/player_controller.h"
#include "runner/player_level.h"
#include "runner/player_upgrade_manager.h"
#include "runner/stickman_pose.h"
#include "runner/swipe_detector.h"
#include "runner/temp_finish_line.h"
#include "runner/weapon.h"
#include "services/analytics_init.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"
#include "track/end_level_step.h"
#include "track/fail_trigger.h"
#include "track/finish_chunk.h"
#include "track/finish_line.h"
#include "track/gate_chunk.h"
#include "track/item_chunk.h"
#include "track/level_controller.h"
#include "track/play_fail.h"
#include "track/victory_trigger.h"
#include "ui/ad_manager.h"
#include "ui/alert_popup.h"
#include "ui/content_fault_notice.h"
#include "ui/developer_panel.h"
#include "ui/failed_screen.h"
#include "ui/first_run_hint.h"
#include "ui/game_manager.h"
#include "ui/in_game_screen.h"
#include "ui/in_game_ui_checker.h"
#include "ui/level_progression_widget.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/popup_manager.h"
#include "ui/reward_video_button.h"
#include "ui/rewarded_video_popup.h"
#include "ui/settings_popup.h"
#include "ui/settings_widget.h"
#include "ui/text_color_animation.h"
#include "ui/text_manager.h"
#include "ui/text_pool.h"
#include "ui/text_prefab.h"
#include "ui/tutorial_hand.h"
#include "ui/tutorial_movement.h"
#include "ui/ui_popup.h"
#include "ui/ui_window.h"
#include "ui/update_ui_position.h"
#include "ui/upgrade_button.h"
#include "ui/victory_screen.h"

void RegisterAllTypes() {
    // A plain flag with no lock, so two threads must not make the first call at the same time.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that arrives while registration is still under way
    // returns instead of registering everything twice.
    done = true;
    // Comes first, so the platform's types are already in place when the game's are added.
    RegisterPlatformTypes();
    TypeRegistry& r = TypeRegistry::Get();

    // Records take only a type and a name; unlike components they state no base and no order. The
    // name is a separate string, so renaming the C++ class leaves the registered name as it was
    // until it is changed here too.
    r.Record<GameData>("GameData");
    r.Record<GameplayData>("GameplayData");
    r.Record<LevelsData>("LevelsData");
    r.Record<LevelData>("LevelData");
    r.Record<LevelPalette>("LevelPalette");
    r.Record<MaterialsData>("MaterialsData");
    r.Record<EvolutionData>("EvolutionData");
    r.Record<EnemyConfigurationData>("EnemyConfigurationData");

    // The second template argument is the base, here plain Component. It is written by hand, so a
    // class that gets another base in its header needs the same change on its line here.
    r.Component<DataManager, Component>("DataManager");
    r.Component<LevelController, Component>("LevelController");
    r.Component<SoundManager, Component>("SoundManager");
    r.Component<SoundPitchUpdator, Component>("SoundPitchUpdator");
    r.Component<VibrationManager, Component>("VibrationManager");

    // Flow: the level manager starts first and the flow controller last, after every listener registered.
    r.Component<LevelManager, Component>("LevelManager", -100);
    // The lower number goes earlier: -100 for LevelManager, then -90 here. Keep the gap in that
    // direction if either number changes.
    r.Component<GameManager, Component>("GameManager", -90);
    // The positive number puts this one behind the other two numbered components. Types without a
    // number take the registry's default order.
    r.Component<PlaytimeController, Component>("PlaytimeController", 100);

    // Chunk is the base of the next three, so it is registered ahead of them and they name it in
    // place of Component.
    r.Component<Chunk, Component>("Chunk");
    r.Component<GateChunk, Chunk>("GateChunk");
    r.Component<ItemChunk, Chunk>("ItemChunk");
    r.Component<FinishChunk, Chunk>("FinishChunk");
    // TempFinishLine and FinishLine are separate types side by side; neither is the base of the
    // other.
    r.Component<TempFinishLine, Component>("TempFinishLine");
    r.Component<FinishLine, Component>("FinishLine");
    r.Component<EndLevelStep, Component>("EndLevelStep");
    r.Component<PlayFail, Component>("PlayFail");
    r.Component<VictoryTrigger, Component>("VictoryTrigger");
    r.Component<FailTrigger, Component>("FailTrigger");

    r.Component<Player, Component>("Player");
    // PlayerControl and PlayerController, a few lines down, are two different types whose names
    // differ only in the ending. Mixing up the strings would still compile.
    r.Component<PlayerControl, Component>("PlayerControl");
    r.Component<PlayerCombat, Component>("PlayerCombat");
    r.Component<PlayerLevel, Component>("PlayerLevel");
    r.Component<PlayerBody, Component>("PlayerBody");
    r.Component<StickmanPose, Component>("StickmanPose");
    r.Component<PlayerController, Component>("PlayerController");
    r.Component<Weapon, Component>("Weapon");
    r.Component<SwipeDetector, Component>("SwipeDetector");
    // Registered as a component in its own right as well as being the base of GemUpgrade and
    // LevelUpgrade. UpgradeButton, despite its name, is built on Component.
    r.Component<PlayerUpgradeManager, Component>("PlayerUpgradeManager");
    r.Component<GemUpgrade, PlayerUpgradeManager>("GemUpgrade");
    r.Component<LevelUpgrade, PlayerUpgradeManager>("LevelUpgrade");
    r.Component<UpgradeButton, Component>("UpgradeButton");

    r.Component<GateGroup, Component>("GateGroup");
    r.Component<Gate, Component>("Gate");
    r.Component<GateStickman, Component>("GateStickman");
    r.Component<ItemPickup, Component>("ItemPickup");

    r.Component<CoinManager, Component>("CoinManager");
    r.Component<CoinWidget, Component>("CoinWidget");
    r.Component<CoinFeedback, Component>("CoinFeedback");

    // Base of the four screens that follow. A new screen belongs after this line, with UiWindow as
    // its second argument.
    r.Component<UiWindow, Component>("UiWindow");
    r.Component<MenuScreen, UiWindow>("MenuScreen");
    r.Component<InGameScreen, UiWindow>("InGameScreen");
    r.Component<FailedScreen, UiWindow>("FailedScreen");
    r.Component<VictoryScreen, UiWindow>("VictoryScreen");
    // Base of AlertPopup, SettingsPopup and RewardedVideoPopup, which are not all next to each
    // other. ContentFaultNotice and PopupManager stand among them but derive from Component.
    r.Component<UiPopup, Component>("UiPopup");
    r.Component<AlertPopup, UiPopup>("AlertPopup");
    r.Component<ContentFaultNotice, Component>("ContentFaultNotice");
    r.Component<PopupManager, Component>("PopupManager");
    r.Component<SettingsPopup, UiPopup>("SettingsPopup");
    r.Component<RewardedVideoPopup, UiPopup>("RewardedVideoPopup");
    r.Component<SettingsWidget, Component>("SettingsWidget");
    r.Component<RewardVideoButton, Component>("RewardVideoButton");
    r.Component<TutorialHand, Component>("TutorialHand");
    r.Component<TutorialMovement, Component>("TutorialMovement");
    r.Component<DeveloperPanel, Component>("DeveloperPanel");
    r.Component<InGameUIChecker, Component>("InGameUIChecker");
    r.Component<LevelProgressionWidget, Component>("LevelProgressionWidget");
    r.Component<LevelUpTextPrefab, Component>("LevelUpTextPrefab");
    r.Component<FirstRunHint, Component>("FirstRunHint");
    r.Component<TextManager, Component>("TextManager");
    r.Component<TextPool, Component>("TextPool");
    r.Component<TextPrefab, Component>("TextPrefab");
    r.Component<TextColorAnimation, Component>("TextColorAnimation");
    r.Component<UpdateUIPosition, Component>("UpdateUIPosition");

    r.Component<CameraFollow, Component>("CameraFollow");
    // The three shake types share no base beyond Component, so being one of them says nothing
    // about being another.
    r.Component<CameraShake, Component>("CameraShake");
    r.Component<CameraShakeUI, Component>("CameraShakeUI");
    r.Component<CameraShakeReceiver, Component>("CameraShakeReceiver");
    r.Component<LookAtCamera, Component>("LookAtCamera");
    r.Component<LevelUpEnergy, Component>("LevelUpEnergy");
    r.Component<EffectsController, Component>("EffectsController");
    r.Component<SpriteFog, Component>("SpriteFog");
    r.Component<TextFog, Component>("TextFog");
    r.Component<TimeManager, Component>("TimeManager");

    // The service components carry no order number, so nothing here fixes when they start relative
    // to the numbered flow components.
    r.Component<AdManager, Component>("AdManager");
    r.Component<AnalyticsManager, Component>("AnalyticsManager");
    r.Component<SocialManager, Component>("SocialManager");
    r.Component<AnalyticsInit, Component>("AnalyticsInit");
}
