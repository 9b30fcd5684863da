#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/haptics/haptic_device.h"

// What the static kits (Application, HapticKit, SocialSdk, ReportFile) keep between calls. The
// engine owns it, so a new engine (a new run, each test) starts with none of an old one's
// settings, and nothing of it outlives the engine.
struct KitState {
    bool editor = false;                         // Application::isEditor
    std::unique_ptr<HapticDevice> hapticDevice;  // none: haptic requests go to the log
    bool socialInitialized = false;
    bool socialInitializing = false;
    std::function<void(bool gameShown)> socialOnVisibility;
    std::string reportPath;                                    // empty: no report file
    std::function<void(const nlohmann::json& line)> reportSink;  // set: report lines go here instead
};
