/*
 * Play journals the request before it reaches a device, and looks the device up on each call. With
 * no current engine it skips both and only logs, whereas SetDevice needs a current engine to own
 * the device.
 */
#include "platform/scene/haptics/haptic_kit.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

void HapticKit::Play(HapticKind kind) {
    const std::string_view name = EnumName(kind);
    HapticDevice* device = nullptr;
    if (Engine::HasCurrent()) {
        Journal& journal = Engine::Current().journal();
        if (journal.Recording()) journal.Record("haptics", {{"kind", name}});
        device = Engine::Current().kits().hapticDevice.get();
    }
    if (device)
        device->Play(kind);
    else
        Log::Info("haptic: " + std::string(name));
}

void HapticKit::SetDevice(std::unique_ptr<HapticDevice> plugged) {
    Engine::Current().kits().hapticDevice = std::move(plugged);
}
