#pragma once
#include "platform/scene/haptics/haptic_device.h"

// Haptics through the browser's vibration API: a short pulse per strength of tap, a pattern of
// pulses for an outcome. Where the browser has no vibration (desktops, some phones) nothing happens.
class WebHapticDevice final : public HapticDevice {
public:
    void Play(HapticKind kind) override;
};
