/*
 * Sends haptic requests to the plugged device, or to the log when there is none. With a current
 * engine, the request is journalled first either way.
 */
#include "platform/haptics/haptic_kit.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace {
std::unique_ptr<HapticDevice>& device() {
    static std::unique_ptr<HapticDevice> plugged;
    return plugged;
}
}  // namespace

void HapticKit::Play(HapticKind kind) {
    const std::string name(EnumName(kind));
    if (Engine::HasCurrent()) Engine::Current().journal().Record("haptics", {{"kind", name}});
    if (device())
        device()->Play(kind);
    else
        Log::Info("haptic: " + name);
}

// Replaces and destroys the previous device; null brings back logging.
void HapticKit::SetDevice(std::unique_ptr<HapticDevice> plugged) { device() = std::move(plugged); }
