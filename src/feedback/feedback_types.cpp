/*
 * Enters the feedback components in the global type registry, each under a name equal to its class
 * name. The full headers are included because each registration takes the concrete class as a
 * template argument.
 */
#include "feedback/feedback_types.h"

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
#include "platform/scene/type_registration.h"

void RegisterFeedbackTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The name is a separate string that does not follow a class rename, so the two have to be
    // kept equal by hand. A component added to this list needs its header above as well.
    r.Component<SoundManager, Component>("SoundManager");
    r.Component<SoundPitchUpdator, Component>("SoundPitchUpdator");
    r.Component<VibrationManager, Component>("VibrationManager");
    r.Component<LevelUpTextPrefab, Component>("LevelUpTextPrefab");
    r.Component<CameraFollow, Component>("CameraFollow");
    // The base given is Component, although the class itself derives from it through
    // SceneSingleton.
    r.Component<CameraShake, Component>("CameraShake");
    r.Component<CameraShakeUI, Component>("CameraShakeUI");
    r.Component<CameraShakeReceiver, Component>("CameraShakeReceiver");
    r.Component<LevelUpEnergy, Component>("LevelUpEnergy");
    r.Component<EffectsController, Component>("EffectsController");
    r.Component<SpriteFog, Component>("SpriteFog");
    r.Component<TextFog, Component>("TextFog");
    r.Component<TimeManager, Component>("TimeManager");
}
