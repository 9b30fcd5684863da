/*
 * Fills the type registry in an order where a base comes before the types derived from it.
 * RegisterUiTypes adds this folder's components, RegisterGameTypes runs it last after the other
 * folders, and FreezeGameTypes closes the registry once everything is in. The guard against a
 * second run sits in RegisterGameTypes, so a program should go through that or FreezeGameTypes
 * rather than call a folder's function directly.
 */
#include "ui/ui_types.h"

#include "coins/coins_types.h"
#include "data/data_types.h"
#include "feedback/feedback_types.h"
#include "flow/flow_types.h"
#include "platform/scene/platform_types.h"
#include "platform/scene/type_registration.h"
#include "runner/runner_types.h"
#include "services/services_types.h"
#include "track/track_types.h"
#include "ui/ad_manager.h"
#include "ui/alert_popup.h"
#include "ui/content_fault_notice.h"
#include "ui/developer_panel.h"
#include "ui/failed_screen.h"
#include "ui/first_run_hint.h"
#include "ui/game_manager.h"
#include "ui/in_game_screen.h"
#include "ui/in_game_ui_checker.h"
#include "ui/landscape_place.h"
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

void RegisterUiTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The template arguments are the type and its base, and the quoted name is separate from both:
    // renaming a class leaves the registered name as it was. A new component of this folder needs
    // its own line here.
    r.Component<GameManager, Component>("GameManager", -90);
    r.Component<PlaytimeController, Component>("PlaytimeController", 100);
    r.Component<UpgradeButton, Component>("UpgradeButton");
    // UiWindow has to stay above the four screens that name it as their base.
    r.Component<UiWindow, Component>("UiWindow");
    r.Component<MenuScreen, UiWindow>("MenuScreen");
    r.Component<InGameScreen, UiWindow>("InGameScreen");
    r.Component<FailedScreen, UiWindow>("FailedScreen");
    r.Component<VictoryScreen, UiWindow>("VictoryScreen");
    // The same holds for UiPopup and the three popups derived from it.
    r.Component<UiPopup, Component>("UiPopup");
    r.Component<AlertPopup, UiPopup>("AlertPopup");
    r.Component<ContentFaultNotice, Component>("ContentFaultNotice");
    r.Component<PopupManager, Component>("PopupManager");
    r.Component<SettingsPopup, UiPopup>("SettingsPopup");
    r.Component<RewardedVideoPopup, UiPopup>("RewardedVideoPopup");
    r.Component<SettingsWidget, Component>("SettingsWidget");
    r.Component<RewardVideoButton, Component>("RewardVideoButton");
    // TutorialHand and TextManager inherit through SceneSingleton, but the base they give here is
    // Component.
    r.Component<TutorialHand, Component>("TutorialHand");
    r.Component<TutorialMovement, Component>("TutorialMovement");
    r.Component<DeveloperPanel, Component>("DeveloperPanel");
    r.Component<InGameUIChecker, Component>("InGameUIChecker");
    r.Component<LevelProgressionWidget, Component>("LevelProgressionWidget");
    r.Component<FirstRunHint, Component>("FirstRunHint");
    r.Component<TextManager, Component>("TextManager");
    r.Component<TextPool, Component>("TextPool");
    r.Component<TextPrefab, Component>("TextPrefab");
    r.Component<TextColorAnimation, Component>("TextColorAnimation");
    r.Component<UpdateUIPosition, Component>("UpdateUIPosition");
    r.Component<LandscapePlace, Component>("LandscapePlace");
    r.Component<AdManager, Component>("AdManager");
}

void RegisterGameTypes() {
    // Each folder registers its own types; bases come first, so the engine's, then the game's
    // from the bottom layer up.
    static const bool registered = [] {
        // The list is walked in the order written. A new folder's function goes after those that
        // register the bases it uses.
        for (void (*registerFolder)() : {RegisterPlatformTypes, RegisterDataTypes, RegisterFeedbackTypes, RegisterCoinsTypes,
                                         RegisterRunnerTypes, RegisterTrackTypes, RegisterFlowTypes, RegisterServicesTypes,
                                         RegisterUiTypes})
            registerFolder();
        // The value itself is not used. What counts is that a local static is initialised once,
        // even with several threads calling; if a folder's function throws, the next call runs the
        // whole list again.
        return true;
    }();
    (void)registered;
}

void FreezeGameTypes() {
    // Has no effect if the types are already registered, but it must come before the freeze.
    RegisterGameTypes();
    TypeRegistry::Get().Freeze();
}
