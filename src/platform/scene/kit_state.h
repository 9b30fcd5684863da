#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_state.h"
#include "platform/scene/haptics/haptic_device.h"

// What the static kits (Application, AudioToolkit, AnalyticsService, HapticKit, SocialSdk,
// ReportFile) keep between calls. The engine owns it, so a new engine (a new run, each test)
// starts with none of an old one's settings, and nothing of it outlives the engine.
struct KitState {
    bool editor = false;                         // Application::isEditor
    AudioState audio;                            // the audio toolkit's backend and sounds
    std::unique_ptr<HapticDevice> hapticDevice;  // none: haptic requests go to the log
    bool analyticsInitialized = false;
    bool socialInitialized = false;
    bool socialInitializing = false;
    std::function<void(bool gameShown)> socialOnVisibility;
    std::string reportPath;                                    // empty: no report file
    std::function<void(const std::string& line)> reportSink;  // set: report lines go here instead
    std::string reportLine;  // the line being written, kept so a report allocates nothing
};
