#pragma once
#include "feedback/stored_switch.h"
#include "platform/scene/haptics/haptic_kind.h"
#include "platform/scene/singleton.h"

// Turns game events into haptics, while the player's switch allows them. The switch is saved
// ("VIBRATION"), so it survives restarts; until it is first flipped the authored value holds.
class VibrationManager : public Manager<VibrationManager> {
public:
    bool useVibration = true;
    StoredSwitch vibrationSetting{"VIBRATION"};

    void SmallVibration();
    void MediumVibration();
    void StrongVibration();
    void Fail();
    void Victory();
    // Flips the switch and saves it.
    void ToggleVibration();
    void Awake() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void Play(HapticKind kind) const;
};
