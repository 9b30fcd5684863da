#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

// The social network's app-event SDK stand-in. Initialisation completes on the next frame
// (as a real SDK answers later); events go to the journal ("social") and the report file. What
// it knows is kept by the running engine.
class SocialSdk {
public:
    using InitCallback = std::function<void()>;
    using VisibilityCallback = std::function<void(bool gameShown)>;

    static bool IsInitialized();
    static void Init(InitCallback onInit, VisibilityCallback onVisibility);
    static void ActivateApp();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    // The parameters are written in the order given.
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            std::initializer_list<std::pair<std::string_view, int>> parameters);
    // Tells the game whether it is visible (the SDK's own interface hides it).
    static void ReportVisibility(bool gameShown);
};
