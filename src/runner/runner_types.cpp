/*
 * Enters the runner's component classes in the shared type registry, each with a base class and a
 * text name.
 */
#include "runner/runner_types.h"

#include "platform/scene/type_registration.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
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

void RegisterRunnerTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The name is a separate string, so renaming the class does not change it; the two have to be
    // kept in step by hand.
    r.Component<TempFinishLine, Component>("TempFinishLine");
    r.Component<Player, Component>("Player");
    r.Component<PlayerControl, Component>("PlayerControl");
    r.Component<PlayerCombat, Component>("PlayerCombat");
    r.Component<PlayerLevel, Component>("PlayerLevel");
    r.Component<PlayerBody, Component>("PlayerBody");
    r.Component<StickmanPose, Component>("StickmanPose");
    // The class derives through the SceneSingleton template, but the base given here is Component,
    // so the template itself does not appear as a registered base.
    r.Component<PlayerController, Component>("PlayerController");
    r.Component<Weapon, Component>("Weapon");
    r.Component<SwipeDetector, Component>("SwipeDetector");
    r.Component<PlayerUpgradeManager, Component>("PlayerUpgradeManager");
    // This type and the next name PlayerUpgradeManager as their base, not Component; it is
    // registered just above, before either refers to it.
    r.Component<GemUpgrade, PlayerUpgradeManager>("GemUpgrade");
    r.Component<LevelUpgrade, PlayerUpgradeManager>("LevelUpgrade");
    r.Component<GateGroup, Component>("GateGroup");
    r.Component<Gate, Component>("Gate");
    r.Component<GateStickman, Component>("GateStickman");
    r.Component<ItemPickup, Component>("ItemPickup");
    r.Component<LookAtCamera, Component>("LookAtCamera");
}
