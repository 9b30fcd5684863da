#pragma once
#include "platform/singleton.h"
#include "platform/haptics/haptic_kind.h"

// Turns game events into haptics, while the player's switch allows them. The switch is
// not saved: each start of the game begins with the authored value.
class VibrationManager : public Manager<VibrationManager> {
public:
    bool useVibration = true;

    void SmallVibration();
    void MediumVibration();
    void StrongVibration();
    void Fail();
    void Victory();
    void ToggleVibration();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void Play(HapticKind kind) const;
};
