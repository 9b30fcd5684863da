#pragma once
#include "platform/scene/haptics/haptic_kind.h"

// What actually makes a device buzz (a browser's vibration, a phone's haptic engine).
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticKind kind) = 0;
};
