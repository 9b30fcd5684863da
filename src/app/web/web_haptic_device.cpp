#include "app/web/web_haptic_device.h"

#include <emscripten/emscripten.h>

// `pattern` holds `count` durations in milliseconds: buzz, pause, buzz, ...
EM_JS(void, gr_vibrate, (const int* pattern, int count), {
    if (typeof navigator.vibrate !== 'function') return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

namespace {
// Taps grow with their strength; success rises (short, long), failure stutters.
constexpr int kLight[] = {10};
constexpr int kMedium[] = {20};
constexpr int kHeavy[] = {40};
constexpr int kSuccess[] = {15, 60, 30};
constexpr int kFailure[] = {50, 40, 50, 40, 50};

template <int N>
void Vibrate(const int (&pattern)[N]) {
    gr_vibrate(pattern, N);
}
}  // namespace

void WebHapticDevice::Play(HapticKind kind) {
    switch (kind) {
        case HapticKind::LightImpact: Vibrate(kLight); break;
        case HapticKind::MediumImpact: Vibrate(kMedium); break;
        case HapticKind::HeavyImpact: Vibrate(kHeavy); break;
        case HapticKind::Success: Vibrate(kSuccess); break;
        case HapticKind::Failure: Vibrate(kFailure); break;
    }
}
