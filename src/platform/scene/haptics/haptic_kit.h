#pragma once
// Fire-and-forget haptics. Every request is recorded in the engine journal ("haptics");
// it goes to the plugged-in device, or, where there is none (desktop), to the log.
#include <memory>

#include "platform/scene/haptics/haptic_device.h"
#include "platform/scene/haptics/haptic_kind.h"

class HapticKit {
public:
    static void Play(HapticKind kind);
    // For the running engine; nullptr unplugs the device.
    static void SetDevice(std::unique_ptr<HapticDevice> device);
};
