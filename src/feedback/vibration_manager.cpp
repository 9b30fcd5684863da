/*
 * Maps named game events to haptic kinds and sends them through Play, the one place that checks
 * the player's switch. Awake replaces the authored useVibration with the saved choice if there is
 * one, and ToggleVibration changes both together.
 */
#include "feedback/vibration_manager.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/haptics/haptic_kit.h"
#include "platform/scene/method_table.h"

void VibrationManager::Awake() {
    Manager<VibrationManager>::Awake();
    // The authored value goes in as the fallback, so this must run before useVibration is changed;
    // afterwards the field holds the setting in force.
    useVibration = vibrationSetting.Read(useVibration);
}

void VibrationManager::SmallVibration() { Play(HapticKind::LightImpact); }
void VibrationManager::MediumVibration() { Play(HapticKind::MediumImpact); }
void VibrationManager::StrongVibration() { Play(HapticKind::HeavyImpact); }
void VibrationManager::Fail() { Play(HapticKind::Failure); }
void VibrationManager::Victory() { Play(HapticKind::Success); }
void VibrationManager::ToggleVibration() {
    useVibration = !useVibration;
    // Once this has written 1 or 0, later starts no longer use the authored value.
    vibrationSetting.Write(useVibration);
}

// With the switch off the request is dropped, not queued for later.
void VibrationManager::Play(HapticKind kind) const {
    if (useVibration) HapticKit::Play(kind);
}

void VibrationManager::Describe(Fields& f) { f.Add("useVibration", &VibrationManager::useVibration)
        .Doc("haptics allowed; the saved \"VIBRATION\" switch wins once flipped"); }

void VibrationManager::Methods(MethodTable& m) {
    m.Add("SmallVibration", &VibrationManager::SmallVibration)
        .Add("MediumVibration", &VibrationManager::MediumVibration)
        .Add("StrongVibration", &VibrationManager::StrongVibration)
        .Add("Fail", &VibrationManager::Fail)
        .Add("Victory", &VibrationManager::Victory)
        .Add("ToggleVibration", &VibrationManager::ToggleVibration);
}
